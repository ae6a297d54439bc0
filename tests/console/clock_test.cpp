// The time and date strings: rounding to the second, rolling over days, months and years.
#include <gtest/gtest.h>

#include <string>

#include "console/clock.h"
#include "console/console.h"

namespace vurn {
namespace {

// Checks the clock's strings by setting a start date and time and asking for the moment a given
// number of milliseconds later. One table of cases covers accepted starts, with rounding and
// calendar rollovers; a second covers refused ones. The elapsed time is passed in by each call, so
// no test waits for real time to go by.
constexpr double day = 86400000.0;

TEST(Clock, StartsAtNoonOnTheFirstOfJanuary1943) {
  Clock clock;
  EXPECT_EQ(clock.timeString(0), "12:00:00");
  EXPECT_EQ(clock.dateString(0), "01-01-1943");
}

struct ClockCase {
  const char* date;
  const char* time;
  double elapsedMs;
  const char* expectTime;
  const char* expectDate;
};

// GoogleTest finds this by argument lookup and uses it to print a case, so it must stay in the
// namespace of ClockCase. The cast keeps long spans in plain digits: 40 days print as 3456000000,
// not in exponent form.
void PrintTo(const ClockCase& c, std::ostream* os) {
  *os << c.date << ' ' << c.time << " plus " << static_cast<long long>(c.elapsedMs) << " ms";
}

class ClockStrings : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockStrings, ShowTheMomentToTheNearestSecond) {
  const ClockCase& c = GetParam();
  Clock clock;
  clock.setStart(c.date, c.time);
  EXPECT_EQ(clock.timeString(c.elapsedMs), c.expectTime);
  EXPECT_EQ(clock.dateString(c.elapsedMs), c.expectDate);
  // Position 6 of "HH:MM:SS" is where the seconds start, so "14:32:01" gives 1; expected times
  // must therefore be written with two digits in each part.
  EXPECT_EQ(clock.second(c.elapsedMs), std::stoi(std::string(c.expectTime).substr(6)));
}

// The rows also fix the accepted input forms: single digits, slashes or dots as separators, a
// two-digit year, and seconds left out. For 3/14/85 plus 40 days, 17 days reach March 31 and the
// other 23 give April 23.
INSTANTIATE_TEST_SUITE_P(
    Moments, ClockStrings,
    ::testing::Values(ClockCase{"07-07-1943", "14:32:00", 0, "14:32:00", "07-07-1943"},
                      ClockCase{"07-07-1943", "14:32:00", 499, "14:32:00", "07-07-1943"},
                      ClockCase{"07-07-1943", "14:32:00", 500, "14:32:01", "07-07-1943"},
                      ClockCase{"07-07-1943", "9:5:7", 3600000, "10:05:07", "07-07-1943"},
                      // Half a second before midnight already shows the next day.
                      ClockCase{"07-07-1943", "23:59:59", 499, "23:59:59", "07-07-1943"},
                      ClockCase{"07-07-1943", "23:59:59", 500, "00:00:00", "07-08-1943"},
                      ClockCase{"12-31-1943", "23:00:00", 3600000, "00:00:00", "01-01-1944"},
                      ClockCase{"02-28-1944", "12:00:00", day, "12:00:00", "02-29-1944"},
                      ClockCase{"02-28-1943", "12:00:00", day, "12:00:00", "03-01-1943"},
                      ClockCase{"3/14/85", "00.00.00", 40 * day, "00:00:00", "04-23-1985"},
                      ClockCase{"11-03-1943", "09:05", 0, "09:05:00", "11-03-1943"}));

class MalformedClock : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(MalformedClock, IsRefusedByNameAndLeavesTheClockAsItWas) {
  Clock clock;
  auto [date, time] = GetParam();
  try {
    clock.setStart(date, time);
    // Reached only if setStart accepts the bad input; FAIL then ends the test at once.
    FAIL() << date << " " << time;
  } catch (const ConsoleError& e) {
    std::string message = e.what();
    EXPECT_TRUE(message.find(date) != std::string::npos || message.find(time) != std::string::npos)
        << message;
  }
  // After the refusal the clock must still read its default start, the one the first test pins
  // down.
  EXPECT_EQ(clock.timeString(0), "12:00:00");
  EXPECT_EQ(clock.dateString(0), "01-01-1943");
}

// One half of a pair is faulty and the other well formed, so the refusal can be put down to a
// single cause, such as month 13, February 30 in a common year, hour 24 or a fourth time part.
INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedClock,
    ::testing::Values(std::pair{"13-01-1943", "12:00:00"}, std::pair{"02-30-1943", "12:00:00"},
                      std::pair{"01-01", "12:00:00"}, std::pair{"01-01-1943x", "12:00:00"},
                      std::pair{"", "12:00:00"}, std::pair{"01-01-1943", "24:00:00"},
                      std::pair{"01-01-1943", "12:60:00"}, std::pair{"01-01-1943", "12:00:00:00"},
                      std::pair{"01-01-1943", "123:00"}, std::pair{"01-01-1943", "noon"}));

}  // namespace
}  // namespace vurn
