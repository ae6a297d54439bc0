// The game-control menu: which answers leave it, what each item changes, what stays on the
// page, the captain's log reset and the keys that do nothing while it is shown.
#include "console/files.h"
#include "menu_fixture.h"
#include "menus/game_control_menu.h"
#include "scratch_log.h"
#include "controlroom/key_traps.h"

namespace vurn {
namespace {

class GameControlMenu : public MenuFixture {
 protected:
  std::optional<ScreenId> openMenu() { return run(gameControlMenu); }
};

// Answers to the first question that end the menu at once, with nothing changed.
class Leaving : public GameControlMenu, public ::testing::WithParamInterface<const char*> {};

TEST_P(Leaving, EndsTheMenuAtTheFirstQuestion) {
  const Settings before = state.settings;
  answers({std::string(GetParam()) + "\r"});
  EXPECT_EQ(openMenu(), ScreenId::controlRoom);
  EXPECT_EQ(questionsAsked(), 1);
  EXPECT_EQ(state.settings.hiddenItem8, before.hiddenItem8);
  EXPECT_EQ(state.settings.difficulty, before.difficulty);
  EXPECT_EQ(state.screenState.inView, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, Leaving, ::testing::Values("", "9", "0", "-1", "8.6"),
                         [](const auto& info) { return "answer" + std::to_string(info.index); });

// The toggles: items 3 to 6, and 8, which 7.6 reaches too.
struct ToggleCase {
  const char* answer;
  float Settings::*field;
  float before, after;
};

class Toggles : public GameControlMenu, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggles, FlipTheirOption) {
  const ToggleCase& c = GetParam();
  state.settings.*c.field = c.before;
  answers({std::string(c.answer) + "\r", "\r"});
  EXPECT_EQ(openMenu(), ScreenId::controlRoom);
  EXPECT_EQ(state.settings.*c.field, c.after);
}

INSTANTIATE_TEST_SUITE_P(Items, Toggles,
                         ::testing::Values(ToggleCase{"3", &Settings::mapBackground, 0, 1},
                                           ToggleCase{"4", &Settings::timeOfDay, 1, 0},
                                           ToggleCase{"5", &Settings::pcJunior, 1, 0},
                                           ToggleCase{"6", &Settings::soundOn, 1, 0},
                                           ToggleCase{"8", &Settings::hiddenItem8, 0, 1},
                                           ToggleCase{"7.6", &Settings::hiddenItem8, 1, 0},
                                           ToggleCase{"6", &Settings::soundOn, 0.6f, 0}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Difficulty and run speed: limited, otherwise stored as typed.
struct ValueCase {
  const char* item;
  const char* typed;
  float Settings::*field;
  float stored;
};

class TypedValues : public GameControlMenu, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(TypedValues, AreLimitedButNotRounded) {
  const ValueCase& c = GetParam();
  answers({std::string(c.item) + "\r", std::string(c.typed) + "\r", "\r"});
  openMenu();
  EXPECT_EQ(state.settings.*c.field, c.stored);
}

INSTANTIATE_TEST_SUITE_P(Items, TypedValues,
                         ::testing::Values(ValueCase{"1", "12", &Settings::difficulty, 9},
                                           ValueCase{"1", "-3", &Settings::difficulty, 0},
                                           ValueCase{"1", "2.5", &Settings::difficulty, 2.5f},
                                           ValueCase{"1.4", "9", &Settings::difficulty, 9},
                                           ValueCase{"2", "-1", &Settings::runSpeed, 0},
                                           ValueCase{"2", "500", &Settings::runSpeed, 500},
                                           ValueCase{"2", "2.5", &Settings::runSpeed, 2.5f}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// An item's line as the menu prints it: the text, then the value from column 35 (column 34
// holds its sign place).
std::string itemLine(const char* text, const char* shown) {
  std::string line = text;
  line.resize(34, ' ');
  return line + shown;
}

TEST_F(GameControlMenu, PrintsNewValuesOverTheOldOnes) {
  state.settings.runSpeed = 100;
  answers({"2\r", "5\r", "\r"});
  openMenu();
  ASSERT_EQ(pages().size(), 3u);
  const std::vector<std::string>& first = pages()[0];
  EXPECT_EQ(first[1], "              GAME CONTROL");
  EXPECT_EQ(first[5], itemLine("     [1] DIFFICULTY LEVEL", "0"));
  EXPECT_EQ(first[6], itemLine("     [2] RUN SPEED", "100"));
  EXPECT_EQ(first[8], itemLine("     [4] TIME OF DAY", "1"));
  EXPECT_EQ(first[10], itemLine("     [6] SOUND", "1"));
  EXPECT_EQ(first[11], "     [7] RESET CAPTAIN'S LOG");
  EXPECT_EQ(first[12], "");  // item 8 is not listed
  EXPECT_EQ(first[13], "     NUMBER OF ITEM TO CHANGE?");
  EXPECT_EQ(first[22], "       (Press RETURN to continue)");
  const std::vector<std::string>& after = pages()[2];
  // " 5 " over " 100 " leaves the old value's last 0.
  EXPECT_EQ(after[6], itemLine("     [2] RUN SPEED", "5 0"));
  // The first character of the answer is blanked; the last answers stay.
  EXPECT_EQ(after[13], "     NUMBER OF ITEM TO CHANGE?");
  EXPECT_EQ(after[15], "     NEW RUN SPEED       ? 5");
}

TEST_F(GameControlMenu, UnderlinesTheTitleInTheColourItemEightHadOnOpening) {
  std::vector<int> underline;
  atQuestion = [this, &underline] { underline.push_back(console.screen().pixel(160, 17)); };
  answers({"8\r", "\r"});
  openMenu();
  answers({"\r"});
  openMenu();
  // Unseen (the background colour) until the menu is opened again after the toggle.
  EXPECT_EQ(underline, (std::vector<int>{0, 0, 1}));
}

TEST_F(GameControlMenu, RefusesANonNumberAndAsksAgain) {
  answers({"X\r", "\r"});
  EXPECT_EQ(openMenu(), ScreenId::controlRoom);
  ASSERT_EQ(pages().size(), 2u);
  EXPECT_EQ(pages()[1][14], "?Redo from start");
  EXPECT_EQ(pages()[1][15], "NUMBER OF ITEM TO CHANGE?");
}

TEST_F(GameControlMenu, LeavesEveryKeyTrapOffWhileShown) {
  armTraps(game);
  state.ownBoat.depth = 30;
  answerWithKeys({59, 64, 72, 75, 80}, "\r");  // F1, F6 (the radar), up, left, down
  EXPECT_EQ(openMenu(), ScreenId::controlRoom);
  EXPECT_EQ(state.propulsion.orderedSpeed, 0);
  EXPECT_EQ(state.ownBoat.rudder, 0);
  EXPECT_EQ(state.ownBoat.diveRate, 0);
  for (int trap = 1; trap <= 14; ++trap) EXPECT_EQ(console.trapState(trap), TrapState::Off) << trap;
}

// A log with sunk ships and missions counted, cleared by item 7 without a question.
TEST_F(GameControlMenu, ItemSevenClearsTheCaptainsLog) {
  const std::string path = scratchLog(VURN_TEST_OUTPUT);
  console.setFilePath("LOG1", path);
  {
    RandomFile log = console.openRandom("LOG1", 32);
    log.field({{"flag", 2}, {"name", 15}, {"tonnage", 5}, {"date", 10}});
    for (int record : {1, 44, 89}) {
      log.lset("flag", mki(1));
      log.lset("name", "SHIP " + std::to_string(record));
      log.lset("tonnage", mki(1000 + record));
      log.lset("date", "07-14-1986");
      log.put(record);
    }
    log.lset("flag", mki(0));
    log.lset("name", mki(3));
    log.put(90);
  }
  answers({"7\r", "\r"});
  openMenu();
  RandomFile log = console.openRandom("LOG1", 32);
  log.field({{"flag", 2}, {"name", 15}, {"tonnage", 5}, {"date", 10}});
  for (int record : {1, 44, 89}) {
    log.get(record);
    EXPECT_EQ(cvi(log.fieldValue("flag")), 0) << record;
    EXPECT_EQ(log.fieldValue("name"), "SHIP " + std::to_string(record) + std::string(15 - 5 - std::to_string(record).size(), ' '));
    EXPECT_EQ(cvi(log.fieldValue("tonnage")), 1000 + record);
  }
  log.get(90);
  EXPECT_EQ(cvi(log.fieldValue("name")), 0);
  EXPECT_EQ(pages()[1][13], "     NUMBER OF ITEM TO CHANGE?");  // no message
}

}  // namespace
}  // namespace vurn
