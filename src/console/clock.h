// The time of day and the date: a start date and time plus the console clock's milliseconds.
#pragma once

#include <string>
#include <string_view>

namespace vurn {

class Clock {
 public:
  // "MM-DD-YYYY" (or "/", or a two-digit year of the 1900s) and "HH:MM:SS" (or ".",
  // minutes and seconds may be left out). A malformed value throws ConsoleError naming it.
  void setStart(std::string_view date, std::string_view time);

  // "HH:MM:SS", seconds to the nearest second, `elapsedMs` after the start.
  std::string timeString(double elapsedMs) const;
  // The seconds of that time of day, 0..59.
  int second(double elapsedMs) const;
  // "MM-DD-YYYY", counting the days the time of day has rolled over.
  std::string dateString(double elapsedMs) const;

 private:
  long long roundedSeconds(double elapsedMs) const;
  long long secondsOfDay(double elapsedMs) const;

  long startDay_ = -9862;       // days since 1 January 1970: 1 January 1943
  double startSeconds_ = 43200;  // seconds after midnight: 12:00:00
};

}  // namespace vurn
