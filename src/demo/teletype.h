// The tour's opening: the demonstration's radio message typed on the teleprinter screen,
// each letter and digit keyed in Morse.
#pragma once

#include <string>

namespace vurn {

struct Demo;

// Types "DEMORD" at the bottom of the black-on-white text screen, scrolling up; a key stops
// it at once. Ends in the graphics mode with background 8 and palette 1.
void runTeletype(Demo& demo);

// The line as it is typed: a line that begins with "@" loses it and gains twelve spaces and
// the date-time group of `date` ("MM-DD-YYYY") and `time` ("HH:MM:SS"), "DTG MM/HHMM ZULU".
std::string withDateTimeGroup(const std::string& line, const std::string& date, const std::string& time);

}  // namespace vurn
