// Whole runs from a script: keys reach the game as typed, time runs pass by pass, the exit
// question is waited on, the sound is logged, and a bad script or a wait that never ends
// fails naming its line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "scripted_game.h"

namespace vurn {
namespace {

// Opened in binary so the text comes back byte for byte. A file that can't be opened yields an
// empty string, so a state file the script never wrote shows up as a failed search in the test and
// not as an error here.
std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The moment the control room is reached, once the radio room of start-up has been passed.
double controlRoomReachedMs() {
  // The script quits at once, so the clock holds just what start-up took, and the tests below add
  // their own passes to this figure. The checks are EXPECT because ASSERT can't be used in a
  // function that returns a value.
  ScriptedGame run;
  EXPECT_EQ(run.run("quit\n"), 0) << run.errors();
  EXPECT_EQ(run.game().passes, 0u);
  return run.frontend().nowMs();
}

TEST(ScriptedRun, StepsAndPassesRunOnTheVirtualClock) {
  ScriptedGame run;
  ASSERT_EQ(run.run("steps 40\nwait 1000\nquit\n"), 0) << run.errors();
  // The 40 ordered steps and the 1000 ms wait add up: 1000 / 100 gives 10 more passes, 50 in all,
  // which is the 5000 ms checked below.
  EXPECT_EQ(run.game().steps, 50u);  // a pass every 100 ms
  EXPECT_EQ(run.game().passes, 50u);
  EXPECT_NEAR(run.frontend().nowMs(), controlRoomReachedMs() + 5000, 1);
}

TEST(ScriptedRun, StartUpWaitsInTheRadioRoomForAKey) {
  ScriptedGame run;
  // runFromStart leaves the radio room to the script, where run gets past it before the first
  // script line. The orders state is taken while the room still waits, and SPACE then lets the
  // single step happen in the control room.
  ASSERT_EQ(run.runFromStart("idle\nstate orders\nkey SPACE\nsteps 1\n"), 0) << run.errors();
  EXPECT_NE(readFile(run.outFolder() + "/orders.json").find("\"screen\": \"radioRoom\""), std::string::npos);
  EXPECT_EQ(run.game().screen, ScreenId::controlRoom);
  EXPECT_EQ(run.game().steps, 1u);
}

TEST(ScriptedRun, KeyMReceivesNewOrdersAndReturnsToTheControlRoom) {
  ScriptedGame run;
  // missionDone must be set first, since the test is about M with a finished mission. Its return
  // to 0 afterwards shows that new orders were taken, not merely that the screen came back.
  ASSERT_EQ(run.run("set missionDone 1\nkey M\nidle\nstate orders\nkey SPACE\nsteps 2\n"), 0)
      << run.errors();
  EXPECT_NE(readFile(run.outFolder() + "/orders.json").find("\"screen\": \"radioRoom\""), std::string::npos);
  EXPECT_EQ(run.game().screen, ScreenId::controlRoom);
  EXPECT_EQ(run.state().mission.missionDone, 0);
  EXPECT_EQ(run.game().console.screen().mode(), ScreenMode::Graphics320);
}

TEST(ScriptedRun, SpeedOrderedByKeyIsReachedPassByPass) {
  ScriptedGame run;
  ASSERT_EQ(run.run("key E\nkey F1\nsteps 41\nstate knots10\nkey F9\nsteps 10\n"), 0) << run.errors();
  EXPECT_EQ(run.state().ownBoat.speed, 0);
  // The comma belongs to the search: without it a speed of 100 would match as well. The state is
  // saved before F9, because by the end of the run the speed is back at 0.
  EXPECT_NE(readFile(run.outFolder() + "/knots10.json").find("\"speed\": 10,"), std::string::npos);
}

TEST(ScriptedRun, DieselBelowTwentyFeetStartsAndStopsInOnePass) {
  ScriptedGame run;
  ASSERT_EQ(run.run("set depth 25\nset engineMode 1\nsteps 1\nkey D\nsteps 1\n"), 0) << run.errors();
  EXPECT_EQ(run.state().propulsion.engineMode, 0);
  const std::string& log = run.frontend().soundLog();
  // One such sound line is expected for the start and one for the stop. The second search begins
  // one character after the first match, so a single entry can't be counted twice.
  const auto first = log.find(" 900 165\n");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_NE(log.find(" 900 165\n", first + 1), std::string::npos) << log;
}

TEST(ScriptedRun, ExitQuestionIsWaitedOnAndYesEndsTheProgram) {
  ScriptedGame run;
  // The 1000 steps after Y are never run, and the run still returns 0: a program ended by the
  // player's answer is no script error, unlike the loss of the boat further down.
  ASSERT_EQ(run.run("key ESC\nidle\nstate asking\nkey Y\nsteps 1000\n"), 0) << run.errors();
  EXPECT_NE(readFile(run.outFolder() + "/asking.json").find("\"screen\": \"exitQuestion\""), std::string::npos);
  EXPECT_EQ(run.game().console.screen().mode(), ScreenMode::Graphics640);
}

TEST(ScriptedRun, TabOpensTheMenuAndReturnLeavesIt) {
  ScriptedGame run;
  ASSERT_EQ(run.run("key TAB\nscreen menu\nkey ENTER\nscreen controlRoom\nsteps 2\n"), 0)
      << run.errors();
  EXPECT_EQ(run.game().screen, ScreenId::controlRoom);
  EXPECT_EQ(run.state().screenState.inView, 0);
}

TEST(ScriptedRun, LogOpensOnLAndItsClosingKeyGoesOnThroughTheDispatcher) {
  ScriptedGame run;
  // Two ways out of the log are tried in one run. X closes it straight to the control room, while
  // ESC stops at the exit question, whose state is saved before N answers it.
  ASSERT_EQ(run.run("key L\nidle\nstate log\nkey X\nscreen controlRoom\nsteps 1\n"
                    "key L\nidle\nkey ESC\nidle\nstate asking\nkey N\nscreen controlRoom\nsteps 1\n"),
            0)
      << run.errors();
  EXPECT_NE(readFile(run.outFolder() + "/log.json").find("\"screen\": \"log\""), std::string::npos);
  // Escape on the log asks the exit question there; "N" goes back to the control room.
  EXPECT_NE(readFile(run.outFolder() + "/asking.json").find("\"screen\": \"exitQuestion\""), std::string::npos);
  EXPECT_EQ(run.game().screen, ScreenId::controlRoom);
  EXPECT_EQ(run.state().screenState.inView, 0);
  EXPECT_EQ(run.game().console.screen().colourIndex(319, 199), 8);
}

TEST(ScriptedRun, SetWritesAFieldByItsName) {
  ScriptedGame run;
  // Subscripts are written as in the C++ fields they reach, up to three deep, and the checks read
  // the same elements directly.
  ASSERT_EQ(run.run("set damage[6] 1\nset route[3][2][1] 7000\nquit\n"), 0) << run.errors();
  EXPECT_EQ(run.state().compartments.damage[6], 1);
  EXPECT_EQ(run.state().tables.route[3][2][1], 7000);
}

TEST(ScriptedRun, MalformedScriptFailsNamingItsLine) {
  ScriptedGame run;
  EXPECT_NE(run.run("steps 1\nkey F13\n"), 0);
  EXPECT_EQ(run.errors(), "vurn: test script, line 2: unknown key \"F13\"\n");
  EXPECT_EQ(run.game().passes, 0u);  // refused before the game began
}

TEST(ScriptedRun, IdleThatNeverComesGivesUpAfterTenMinutes) {
  ScriptedGame run;
  EXPECT_NE(run.run("steps 1\n\nidle\n"), 0);
  EXPECT_EQ(run.errors(), "vurn: test script, line 3: the program did not wait for a key within ten minutes\n");
  EXPECT_NEAR(run.frontend().nowMs(), controlRoomReachedMs() + 600100, 200);
}

TEST(ScriptedRun, StepsThatCannotComeAfterALossNameTheLossAndTheLine) {
  struct Case {
    const char* script;
    std::string fault;
  };
  for (const Case& c : {
           Case{"set oxygen 100\nsteps 50\n", "line 2: the boat was lost after 0 simulation steps, out of air"},
           Case{"set depth 600\nsteps 500\n", "line 2: the boat was lost after 50 simulation steps, crushed by the depth"},
           Case{"set oxygen 100\nscreen playAgain\nsteps 1\n",
                "line 3: the game asks whether to play again: the boat was lost after 0 simulation steps, out of air"},
       }) {
    ScriptedGame run;
    EXPECT_NE(run.run(c.script), 0) << c.script;
    EXPECT_EQ(run.errors(), "vurn: test script, " + c.fault + "\n") << c.script;
  }
}

TEST(ScriptedRun, ProgramStoppedOnADataErrorSaysSo) {
  VurnOptions options;
  options.headless = true;
  options.seed = 1;
  options.dataFolder = std::string(VURN_TEST_OUTPUT) + "/no such folder";
  // Built directly rather than through ScriptedGame so that the data folder can be one that does
  // not exist. The run must then return nonzero and pass the program's own error text on to the
  // stream.
  HeadlessGame game(options);
  std::ostringstream errors;
  EXPECT_NE(game.run("quit\n", "s", errors), 0);
  EXPECT_NE(errors.str().find("OB 1"), std::string::npos) << errors.str();
}

}  // namespace
}  // namespace vurn
