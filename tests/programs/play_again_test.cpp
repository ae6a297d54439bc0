// The end of a game and the ways out: the play-again question after the air has run out,
// a new game from a cleared state or the end of the program; the cover screen's way back.
#include <gtest/gtest.h>

#include <filesystem>

#include "console/files.h"
#include "scripted_game.h"

namespace vurn {
namespace {

// Options changed from the menu's start values, and a boat far from where a game starts,
// then the air run out.
constexpr const char* lastGameThenNoAir =
    "key SPACE\nsteps 1\nset difficulty 7\nset runSpeed 3\nset soundOn 0\nset timeOfDay 0\nset mapBackground 1\n"
    "set pcJunior 1\nset hiddenItem8 1\nset torpedoes 3\nset boatX 20000\nset oxygen 100\n"
    "idle\nstate asking\n";

// The flags of ships 1..89 that are set, and the missions count, of a captain's log.
struct LogContent {
  int sunk = 0;
  int missions = 0;
};

LogContent readLog(const std::string& path) {
  RandomFile log("LOG1", path, 32);
  log.field({{"flag", 2}, {"name", 15}, {"rest", 15}});
  LogContent content;
  for (int record = 1; record <= 89; ++record) {
    log.get(record);
    content.sunk += cvi(log.fieldValue("flag")) > 0;
  }
  log.get(90);
  content.missions = cvi(log.fieldValue("name"));
  return content;
}

// Two ships sunk and three missions done in the last game.
void fillLog(const std::string& path) {
  RandomFile log("LOG1", path, 32);
  log.field({{"flag", 2}, {"name", 15}, {"rest", 15}});
  for (int record : {3, 70}) {
    log.get(record);
    log.lset("flag", mki(1));
    log.put(record);
  }
  log.get(90);
  log.lset("name", mki(3));
  log.put(90);
}

TEST(PlayAgain, CapitalYStartsANewGameWithEverythingAtItsStart) {
  ScriptedGame run;
  // The run's own copy of the log, named after the test.
  const std::string logFile = run.outFolder() + "/LOG1-PlayAgain.CapitalYStartsANewGameWithEverythingAtItsStart";
  fillLog(logFile);
  ASSERT_EQ(readLog(logFile).sunk, 2);
  ASSERT_EQ(run.run(std::string(lastGameThenNoAir) + "key Y\nidle\nkey SPACE\nsteps 2\nstate again\n"), 0) << run.errors();
  EXPECT_TRUE(std::filesystem::exists(run.outFolder() + "/again.json"));
  EXPECT_EQ(run.game().screen, ScreenId::controlRoom);
  const GameState& state = run.state();
  EXPECT_EQ(state.settings.difficulty, 0);
  EXPECT_EQ(state.settings.runSpeed, 0);
  EXPECT_EQ(state.settings.soundOn, 1);
  EXPECT_EQ(state.settings.timeOfDay, 1);
  EXPECT_EQ(state.settings.mapBackground, 0);
  EXPECT_EQ(state.settings.pcJunior, 0);
  EXPECT_EQ(state.settings.hiddenItem8, 0);
  EXPECT_EQ(state.armament.torpedoes, 24);
  EXPECT_EQ(state.mission.quadrant, 7);
  EXPECT_GT(state.ownBoat.oxygen, 1400);
  EXPECT_EQ(state.tables.silhouette[4][0].empty(), false);
  EXPECT_EQ(state.sprites.lampOn.width, 13);
  const LogContent log = readLog(logFile);
  EXPECT_EQ(log.sunk, 0);
  EXPECT_EQ(log.missions, 0);
}


class EndsTheProgram : public ::testing::TestWithParam<const char*> {};

TEST_P(EndsTheProgram, AtThePlayAgainQuestion) {
  ScriptedGame run;
  const std::string after = std::string("after-") + GetParam();
  std::filesystem::remove(run.outFolder() + "/" + after + ".json");
  ASSERT_EQ(run.run(std::string(lastGameThenNoAir) + "key " + GetParam() + "\nsteps 2\nstate " + after + "\n"), 0)
      << run.errors();
  EXPECT_EQ(run.game().console.screen().mode(), ScreenMode::Graphics640);
  EXPECT_FALSE(std::filesystem::exists(run.outFolder() + "/" + after + ".json"));
}

INSTANTIATE_TEST_SUITE_P(Keys, EndsTheProgram, ::testing::Values("y", "N", "ENTER"));

TEST(PlayAgain, TheQuestionStandsOnTheScreen) {
  ScriptedGame run;
  ASSERT_EQ(run.run(std::string(lastGameThenNoAir) + "quit\n"), 0) << run.errors();
  EXPECT_EQ(run.game().screen, ScreenId::playAgain);
}

TEST(CoverScreenRun, EscapeThenSShowsItAndAnyKeyGoesOnWithTheGame) {
  ScriptedGame run;
  ASSERT_EQ(run.run("key SPACE\nsteps 1\nkey E\nkey F1\nsteps 10\nkey ESC\nidle\nkey S\nidle\nshot cover_screen\nkey y\nsteps 3\n"), 0)
      << run.errors();
  EXPECT_EQ(run.game().screen, ScreenId::controlRoom);
  EXPECT_EQ(run.game().console.screen().mode(), ScreenMode::Graphics320);
  EXPECT_EQ(run.state().propulsion.orderedSpeed, 10);
  EXPECT_GT(run.state().ownBoat.speed, 2.5f);
}

TEST(CoverScreenRun, CapitalYEndsTheProgramWithStatusZero) {
  ScriptedGame run;
  EXPECT_EQ(run.run("key SPACE\nsteps 1\nkey ESC\nidle\nkey S\nidle\nkey Y\nsteps 5\nstate after-cover\n"), 0) << run.errors();
  EXPECT_EQ(run.game().console.screen().mode(), ScreenMode::Graphics640);
  EXPECT_EQ(run.game().screen, ScreenId::cover);
}

}  // namespace
}  // namespace vurn
