// The music macro language: exact note lengths, frequencies, settings that carry over, faults.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/music.h"

namespace vurn {
namespace {

// Feeds macro strings to parseMusic and checks the entries it returns, each a frequency and a
// length in milliseconds, with 0 Hz for silence. The caller's MusicState carries tempo, octave and
// other settings from one string to the next, so the order of calls within a test matters, and
// each test starts with a fresh state. Totals add sound and silence together, which makes the
// length checks independent of how a note is split. Malformed strings must throw and leave the
// tempo as it was.
double totalMs(const std::vector<MusicEntry>& entries) {
  return std::accumulate(entries.begin(), entries.end(), 0.0,
                         [](double sum, const MusicEntry& e) { return sum + e.ms; });
}

TEST(Music, ADotAndADashAsTheRadioRoomKeysThem) {
  MusicState state;
  std::vector<MusicEntry> dot = parseMusic("B32P62", state);
  // A wrong count has to end the test here, because the lines below index entries 0 to 2.
  ASSERT_EQ(dot.size(), 3u);
  EXPECT_NEAR(dot[0].hz, 1975.53, 0.01);
  EXPECT_DOUBLE_EQ(dot[0].ms, 54.6875);   // 7/8 of a 32nd at T120
  EXPECT_EQ(dot[1].hz, 0);
  EXPECT_DOUBLE_EQ(dot[1].ms, 7.8125);    // the 1/8 articulation gap
  EXPECT_EQ(dot[2].hz, 0);
  EXPECT_NEAR(dot[2].ms, 32.258, 0.001);  // a 62nd
  EXPECT_NEAR(totalMs(dot), 94.76, 0.005);
  // At T120 a whole note is 240000 / 120 = 2000 ms, so the tenth lasts 200 ms and the 62nd 32.26
  // ms.
  EXPECT_NEAR(totalMs(parseMusic("B10P62", state)), 232.26, 0.005);
}

struct LengthCase {
  const char* before;
  const char* music;
  double totalMs;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter as
// readable text.
void PrintTo(const LengthCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.music));
  if (*c.before) *os << " after " << ::testing::PrintToString(std::string(c.before));
  *os << ", " << c.totalMs << " ms";
}

class MusicLengths : public ::testing::TestWithParam<LengthCase> {};

TEST_P(MusicLengths, LastExactly) {
  MusicState state;
  // Only the settings left in `state` matter here; the entries of the first string are dropped.
  parseMusic(GetParam().before, state);
  EXPECT_NEAR(totalMs(parseMusic(GetParam().music, state)), GetParam().totalMs, 0.005);
}

// The first case changes tempo midway: a 64th at T40 is 6000 / 64 = 93.75 ms and a ninth at T100
// is 2400 / 9 = 266.67 ms. Each dot multiplies the length by 1.5, so C4.. is 500 * 1.5 * 1.5 =
// 1125 ms. The last case needs lower case accepted and blanks skipped even inside a number.
INSTANTIATE_TEST_SUITE_P(
    Examples, MusicLengths,
    ::testing::Values(LengthCase{"", "T40O4L64B-T100L9B", 360.42},
                      LengthCase{"T100", "B32P62", 113.71},  // the tempo carries over
                      LengthCase{"T100", "B10P62", 278.71},
                      LengthCase{"", "L4C", 500.0},
                      LengthCase{"", "C4.", 750.0},
                      LengthCase{"", "C4..", 1125.0},
                      LengthCase{"", "C0", 500.0},           // length 0: the default
                      LengthCase{"L8", "N0", 250.0},         // a rest of the default length
                      LengthCase{"", "P4.", 750.0},
                      LengthCase{"", "P0", 0.0},
                      LengthCase{"", "t 2 5 5 l 6 4 ; a", 240000.0 / (255 * 64)}));

TEST(Music, ArticulationSplitsANoteIntoSoundAndSilence) {
  MusicState state;
  EXPECT_EQ(parseMusic("MLC", state), (std::vector<MusicEntry>{{noteHz(4, 0), 500.0}}));
  EXPECT_EQ(parseMusic("MSC", state),
            (std::vector<MusicEntry>{{noteHz(4, 0), 375.0}, {0.0, 125.0}}));
  // Rests are never split.
  EXPECT_EQ(parseMusic("MNP4", state), (std::vector<MusicEntry>{{0.0, 500.0}}));
}

TEST(Music, NotesHaveTheirPitch) {
  EXPECT_NEAR(noteHz(2, 9), 440.0, 1e-9);
  EXPECT_NEAR(noteHz(4, 9), 1760.0, 1e-9);
  EXPECT_NEAR(noteHz(0, 0), 65.41, 0.005);
  EXPECT_NEAR(noteHz(6, 11), 7902.13, 0.005);

  MusicState state;
  // N counts semitones from 1 at the lowest C: 34 - 1 = 33 = 2 * 12 + 9, the A of octave 2.
  EXPECT_NEAR(parseMusic("N34", state)[0].hz, 440.0, 1e-9);
  EXPECT_NEAR(parseMusic("O2A-", state)[0].hz, noteHz(2, 8), 1e-9);
  EXPECT_NEAR(parseMusic("O2C#", state)[0].hz, noteHz(2, 1), 1e-9);
  EXPECT_NEAR(parseMusic("O6>>C", state)[0].hz, noteHz(6, 0), 1e-9);  // clamped at 6
  EXPECT_NEAR(parseMusic("O0<D+", state)[0].hz, noteHz(0, 3), 1e-9);  // clamped at 0
}

TEST(Music, BackgroundAndOctaveCarryOverToTheNextString) {
  MusicState state;
  parseMusic("MBO2", state);
  EXPECT_TRUE(state.background);
  EXPECT_EQ(state.octave, 2);
  parseMusic("MF", state);
  EXPECT_FALSE(state.background);
}

class MalformedMusic : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedMusic, StopsWithAMessageNamingTheStringAndKeepsTheSettings) {
  MusicState state;
  // A value other than the default tempo of 120, so a parser that reset the settings on a fault
  // would be caught too.
  state.tempo = 90;
  try {
    parseMusic(GetParam(), state);
    FAIL() << "accepted " << GetParam();
  } catch (const ConsoleError& e) {
    EXPECT_NE(std::string(e.what()).find(std::string("\"") + GetParam() + "\""), std::string::npos)
        << e.what();
  }
  // "T200B#" reads a valid T200 before its fault, so new settings may reach the caller's state
  // only once the whole string has parsed.
  EXPECT_EQ(state.tempo, 90);
}

INSTANTIATE_TEST_SUITE_P(Faults, MalformedMusic,
                         ::testing::Values("T200B#", "C-", "E#", "F-", "O7", "T31", "T256", "L0",
                                           "L65", "P", "P0.", "A.64", "L64;;A", "A,B", "MX", "Q",
                                           "N85", "C65", "T99999999", "X", "O=A;", "\tC",
                                           // sixteen dots make a whole note at T32 longer than
                                           // the longest tone, 65535 ticks
                                           "T32C1................", "T32L1P1................",
                                           "T32L1N1................"));

}  // namespace
}  // namespace vurn
