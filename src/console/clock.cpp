// The time and date strings and the parsing of a start date and time.
#include "console/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "console/console.h"

namespace vurn {

namespace {

// Splits "12-31-1943" at any of `separators` into numbers of 1..maxDigits digits each.
std::vector<int> splitNumbers(std::string_view text, std::string_view separators,
                              std::size_t maxDigits, std::string_view what) {
  std::vector<int> numbers;
  std::size_t at = 0;
  auto fault = [&] {
    return ConsoleError("malformed " + std::string(what) + " \"" + std::string(text) + "\"");
  };
  // Each turn takes one number and the separator after it. The text may end only straight after a
  // digit, so an empty text and a leading, doubled or trailing separator all fault for want of
  // digits. "12-31-1943" gives 12, 31, 1943.
  while (true) {
    std::size_t digits = 0;
    int value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      value = value * 10 + (text[at++] - '0');
      // Checked at each digit, so a long run of digits faults before the value can overflow.
      if (++digits > maxDigits) throw fault();
    }
    if (digits == 0) throw fault();
    numbers.push_back(value);
    if (at == text.size()) return numbers;
    if (separators.find(text[at]) == std::string_view::npos) throw fault();
    ++at;
  }
}

}  // namespace

// Both texts are checked in full before either member is set, so a fault leaves the earlier start
// in place.
void Clock::setStart(std::string_view date, std::string_view time) {
  using namespace std::chrono;
  std::vector<int> d = splitNumbers(date, "-/", 4, "date");
  // The four digits allowed for the year would also let 300 through as a month, more than chrono's
  // month is sure to hold. 13 passes here and fails at ok().
  if (d.size() != 3 || d[0] > 99 || d[1] > 99) {
    throw ConsoleError("malformed date \"" + std::string(date) + "\"");
  }
  // A year below 100 counts from 1900: 43 becomes 1943.
  int year = d[2] < 100 ? 1900 + d[2] : d[2];
  year_month_day ymd{std::chrono::year(year), month(d[0]), day(d[1])};
  if (!ymd.ok()) throw ConsoleError("no such date \"" + std::string(date) + "\"");

  std::vector<int> t = splitNumbers(time, ":.", 2, "time");
  if (t.size() > 3) throw ConsoleError("malformed time \"" + std::string(time) + "\"");
  // Fields left out count as zero, so "8:30" is 08:30:00.
  t.resize(3, 0);
  if (t[0] > 23 || t[1] > 59 || t[2] > 59) {
    throw ConsoleError("no such time \"" + std::string(time) + "\"");
  }
  startDay_ = sys_days(ymd).time_since_epoch().count();
  startSeconds_ = t[0] * 3600.0 + t[1] * 60.0 + t[2];
}

// Seconds since midnight of the start day, rounded to the nearest and not wrapped at a day's end.
// Time and date both go through here, so they turn over at the same instant.
long long Clock::roundedSeconds(double elapsedMs) const {
  return static_cast<long long>(std::floor((startSeconds_ * 1000.0 + elapsedMs + 500.0) / 1000.0));
}

long long Clock::secondsOfDay(double elapsedMs) const {
  long long seconds = roundedSeconds(elapsedMs) % 86400;
  // The remainder of a negative count is negative: -1 becomes 86399.
  if (seconds < 0) seconds += 86400;
  return seconds;
}

int Clock::second(double elapsedMs) const { return static_cast<int>(secondsOfDay(elapsedMs) % 60); }

std::string Clock::timeString(double elapsedMs) const {
  const long long seconds = secondsOfDay(elapsedMs);
  // Read every simulation step (the damage alarm goes by its seconds): put together digit by
  // digit rather than through a formatted print.
  const auto twoDigits = [](long long n, char* at) {
    at[0] = static_cast<char>('0' + n / 10);
    at[1] = static_cast<char>('0' + n % 10);
  };
  std::string text = "00:00:00";
  twoDigits(seconds / 3600, &text[0]);
  twoDigits(seconds / 60 % 60, &text[3]);
  twoDigits(seconds % 60, &text[6]);
  return text;
}

std::string Clock::dateString(double elapsedMs) const {
  using namespace std::chrono;
  long long seconds = roundedSeconds(elapsedMs);
  // Division rounds toward zero, so a negative count with a remainder needs one day less: -1 gives
  // day -1, as does -86400 without the correction.
  long long days = seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
  year_month_day ymd{sys_days(std::chrono::days(startDay_ + days))};
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()));
  return text;
}

}  // namespace vurn
