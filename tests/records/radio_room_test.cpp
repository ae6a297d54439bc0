// The radio room: the mission chosen from typed keys or at random, the orders on the
// teleprinter with their date-time group and Morse, a key stopping them, the difficulty and
// sound settings, and the damaged room that receives nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../console/screen_text.h"
#include "controlroom/radio_room.h"
#include "pictures/teleprinter.h"
#include "world_fixture.h"

namespace vurn {
namespace {

using testing::rowText;

// The ships, routes and goals a course file gives, for comparing one load with another.
std::string courseOf(const GameState& s) {
  std::ostringstream out;
  for (int k = 2; k <= 8; ++k) {
    out << s.shipTable.shipType[k] << ',' << s.shipTable.shipX[k] << ',' << s.shipTable.shipY[k] << ','
        << s.shipTable.shipGoalX[k] << ',' << s.shipTable.shipLeg[k] << ';';
  }
  for (int k = 2; k <= 8; ++k) out << s.tables.route[k][7][1] << ',';
  out << s.mission.contactQuadrant << ',' << s.mission.contactTimeOfDay << ',' << s.mission.convoyLastShip;
  return out.str();
}

class RadioRoomTest : public WorldFixture {
 protected:
  RadioRoomTest() {
    state.settings.soundOn = 1;
    console.setClock("11-03-1943", "09:05:00");
    // At the prompt: remember the teleprinter's paper, then press a key.
    frontend.onWait = [this] {
      if (frontend.waiting() && !prompted) {
        prompted = true;
        for (int row = 1; row <= 25; ++row) paper.push_back(rowText(console.screen(), row, 7));
        frontend.pressKey({' ', 0});
      }
    };
  }

  // Orders of a mission of our own, with the course of delivered mission 7 (the fixture's
  // random numbers draw mission 3).
  void deliverMission(const std::string& code, const std::string& orders) {
    const std::string path = std::string(VURN_TEST_OUTPUT) + "/ORD  " + code + "-" + testName();
    std::ofstream(path, std::ios::binary) << orders;
    console.setFilePath("ORD  " + code, path);
    console.setFilePath("COUR  " + code, std::string(VURN_DATA_DIR) + "/COUR  7");
  }

  void typeAhead(const std::string& keys) {
    for (char c : keys) frontend.pressKey({c, 0});
  }

  // The course of mission `code` loaded on a state of its own.
  std::string courseOfMission(const std::string& code) {
    HeadlessFrontend f;
    Console c(f);
    c.setDataFolder(VURN_DATA_DIR);
    GameState s;
    Game g{c, s};
    loadCourse(g, code);
    return courseOf(s);
  }

  // The mission a random draw gives from the start of the fixture's random numbers.
  std::string randomMission() {
    HeadlessFrontend f;
    Console c(f);
    return std::to_string(cint(floorOf(c.rnd() * 20)) + 1);
  }

  // The tones keyed, as dots and dashes: a short note a dot, a long one a dash.
  std::string keyed() const {
    std::istringstream log(frontend.soundLog());
    std::string elements;
    double at = 0, hz = 0, ms = 0;
    while (log >> at >> hz >> ms) {
      if (hz > 37) elements += ms < 100 ? '.' : '-';
    }
    return elements;
  }

  // The text of a row of the paper when the prompt came up. The orders type on row 24 and
  // the prompt's five line ends move their last row up to 19.
  const std::string& paperRow(int row) const { return paper.at(static_cast<std::size_t>(row - 1)); }

  static std::string testName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    return name;
  }

  static constexpr int lastOrdersRow = 19;
  bool prompted = false;
  std::vector<std::string> paper;
};

struct TypedCase {
  const char* name;
  const char* typed;
  bool deliveredAsTyped;  // mission 25's files exist and the typed number chooses it
};

class TypedMission : public RadioRoomTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedMission, ChoosesTheTypedNumberAboveTwentyOneElseAtRandom) {
  deliverMission("25", "@ORDERS\n");
  typeAhead(GetParam().typed);
  radioRoom(game);
  const std::string want = GetParam().deliveredAsTyped ? "25" : randomMission();
  ASSERT_NE(randomMission(), "7");
  EXPECT_EQ(courseOf(state), courseOfMission(want == "25" ? "7" : want));
  EXPECT_EQ(state.mission.missionDone, 0);
  EXPECT_TRUE(prompted);
  EXPECT_EQ(console.screen().mode(), ScreenMode::Graphics320);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedMission,
    ::testing::Values(TypedCase{"TwentyFive", "25", true}, TypedCase{"ZeroSeven", "07", false},
                      TypedCase{"TwentyOne", "21", false}, TypedCase{"OneKey", "9", false},
                      TypedCase{"NoKey", "", false},
                      // No orders were delivered for 30: drawn at random, not a stopped game.
                      TypedCase{"NumberWithoutFiles", "30", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadioRoomTest, HeadingShowsTheDateTimeGroupOfTheMoment) {
  EXPECT_EQ(withDateTimeGroup("@ORDERS", "11-03-1943", "09:05:00"),
            "ORDERS" + std::string(12, ' ') + "DTG 11/0905 ZULU");
  deliverMission("25", "@ORDERS\n");
  typeAhead("25");
  radioRoom(game);
  // The heading fills the paper's last row before the prompt's five line ends.
  ASSERT_TRUE(prompted);
  EXPECT_EQ(paperRow(lastOrdersRow), "ORDERS" + std::string(12, ' ') + "DTG 11/0905 ZULU");
}

TEST_F(RadioRoomTest, KeysEveryLetterAndDigitButTheLastOfEachLine) {
  // S O S, a silent space and 5 are keyed; the Z ending the line is shown only; the empty
  // line keys nothing; "[" is keyed as the digit 0.
  deliverMission("25", "SOS 5Z\n\n[E\n");
  typeAhead("25");
  radioRoom(game);
  EXPECT_EQ(keyed(), std::string("...") + "---" + "..." + "....." + "-----");
  EXPECT_EQ(paperRow(lastOrdersRow - 2), "SOS 5Z");
  EXPECT_EQ(paperRow(lastOrdersRow), "[E");
}

TEST_F(RadioRoomTest, AKeyStopsTheOrdersAndTheCourseIsStillLoaded) {
  deliverMission("25", "ABCDEFGHIJKLMNOPQRSTUVWXYZ\n");
  typeAhead("25");
  const auto atPrompt = frontend.onWait;
  int notes = 0;
  frontend.onWait = [&] {
    if (!frontend.waiting() && ++notes == 30) frontend.pressKey({'X', 0});
    atPrompt();
  };
  radioRoom(game);
  EXPECT_EQ(courseOf(state), courseOfMission("7"));
  ASSERT_TRUE(prompted) << "the prompt waits for a further key";
  const std::string shown = paperRow(lastOrdersRow);
  EXPECT_GE(shown.size(), 1u);
  EXPECT_LT(shown.size(), 26u) << shown;
  EXPECT_EQ(shown, std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ").substr(0, shown.size()));
}

TEST_F(RadioRoomTest, F6DuringTheOrdersLeavesForTheRadarWithTheNewMissionInForce) {
  deliverMission("25", "ABCDEFGHIJKLMNOPQRSTUVWXYZ\n");
  typeAhead("25");
  state.mission.missionDone = 1;  // the mission before was completed
  console.onKey(6, [] { throw LeaveFor{ScreenId::radar}; });
  console.keyTrap(6, TrapState::On);
  int notes = 0;
  frontend.onWait = [&] {
    if (++notes == 30) frontend.pressKey({0, 64});
  };
  try {
    radioRoom(game);
    FAIL() << "the orders ran to their end";
  } catch (const LeaveFor& leave) {
    EXPECT_EQ(leave.screen, ScreenId::radar);
  }
  EXPECT_EQ(state.mission.missionDone, 0);
  EXPECT_EQ(courseOf(state), courseOfMission("7"));
}

TEST_F(RadioRoomTest, AtDifficultyEightTheOrdersAreHeardNotShown) {
  state.settings.difficulty = 8;
  deliverMission("25", "SOS X\n\nSOS X\n");
  typeAhead("25");
  radioRoom(game);
  ASSERT_TRUE(prompted);
  EXPECT_EQ(paperRow(23), std::string(6, ' ') + "(Press any key to continue)");
  // White paper fed by the empty line and the prompt, black above it: no character anywhere.
  for (int row = 1; row <= 25; ++row) {
    if (row == 23) continue;
    EXPECT_EQ(paperRow(row).find_first_not_of('?'), std::string::npos) << "row " << row << ": " << paperRow(row);
  }
  EXPECT_EQ(keyed(), "...---......---...");
}

TEST_F(RadioRoomTest, OrdersWithoutLinesShowOnlyThePrompt) {
  deliverMission("25", "");
  typeAhead("25");
  radioRoom(game);
  ASSERT_TRUE(prompted);
  EXPECT_EQ(paperRow(23), std::string(6, ' ') + "(Press any key to continue)");
  EXPECT_EQ(paperRow(lastOrdersRow), "");
  EXPECT_EQ(courseOf(state), courseOfMission("7"));
}

TEST_F(RadioRoomTest, WithSoundOffNothingIsKeyed) {
  state.settings.soundOn = 0;
  deliverMission("25", "SOS SOS\n");
  typeAhead("25");
  radioRoom(game);
  EXPECT_EQ(keyed(), "");
  EXPECT_EQ(paperRow(lastOrdersRow), "SOS SOS");
}

TEST_F(RadioRoomTest, DamagedRoomReportsAndLeavesTheMissionUnchanged) {
  state.compartments.damage[1] = 1;
  state.mission.missionDone = 1;
  state.shipTable.shipType[3] = 6;
  state.mission.contactQuadrant = 12;
  const std::string before = courseOf(state);
  const double start = frontend.nowMs();
  radioRoom(game);
  EXPECT_EQ(courseOf(state), before);
  EXPECT_EQ(state.mission.missionDone, 1);
  EXPECT_FALSE(prompted);
  EXPECT_NEAR(frontend.nowMs() - start, 10000 * console.timing().loopTurnMs, 1);
  EXPECT_EQ(rowText(console.screen(), 4), std::string(13, ' ') + "RADIO ROOM");
  EXPECT_EQ(rowText(console.screen(), 5), "        REPORTS HEAVY DAMAGE");
  EXPECT_EQ(rowText(console.screen(), 7), "     NO MESSAGES MAY BE RECEIVED");
}

TEST(MorseTable, KeysLettersAndDigitsAsInternationalMorse) {
  EXPECT_EQ(morseCode(morseEntry('A', true)), ".-");
  EXPECT_EQ(morseCode(morseEntry('B', true)), "-...");
  EXPECT_EQ(morseCode(morseEntry('Q', true)), "--.-");
  EXPECT_EQ(morseCode(morseEntry('0', true)), "-----");
  EXPECT_EQ(morseCode(morseEntry('5', true)), ".....");
  EXPECT_EQ(morseCode(morseEntry('9', true)), "----.");
  EXPECT_EQ(morseEntry('a', true), 33);  // lower-case a..d fall on the digits 6..9
  EXPECT_EQ(morseEntry('a', false), 0);  // the tour's teletype leaves them silent
  EXPECT_EQ(morseEntry('e', true), 0);
  EXPECT_EQ(morseEntry(' ', true), 0);
  EXPECT_EQ(morseEntry('.', true), 0);
}

}  // namespace
}  // namespace vurn
