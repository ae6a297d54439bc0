// The dispatcher: which key leaves for which screen, the steadying "5", and the exit question.
#include <gtest/gtest.h>

#include <optional>

#include "loop_fixture.h"
#include "controlroom/dispatcher.h"

namespace vurn {
namespace {

// Runs the dispatcher without the main loop: a test puts a key in the state, calls dispatch and
// reads the outcome as a value. A test that reaches the exit question has to call answerWith
// first, so that an answer is ready when the program waits.
class Dispatcher : public LoopFixture {
 protected:
  // Answers the next question the program waits on with `key`.
  void answerWith(char key) {
    // The captured flag lives inside the stored callback, so the key is pressed once however often
    // the program waits. Setting a new callback starts again with a fresh flag.
    frontend.onWait = [this, key, answered = false]() mutable {
      if (frontend.waiting() && !answered) {
        frontend.pressKey(KeyEvent{key, 0});
        answered = true;
      }
    };
  }

  // The screen the key leaves for, or nothing when the dispatcher returns.
  std::optional<ScreenId> dispatch(const std::string& key, bool skippingR = false) {
    state.screenState.key = key;
    try {
      // Leaving a screen is done by throwing LeaveFor, which is turned into a return value here.
      // Other exceptions pass through, which lets the ProgramEnd test see its own.
      skippingR ? dispatchKeySkippingR(game) : dispatchKey(game);
    } catch (const LeaveFor& leave) {
      return leave.screen;
    }
    return std::nullopt;
  }
};

struct RouteCase {
  const char* key;
  // Empty when the dispatcher is expected to return without leaving.
  std::optional<ScreenId> screen;
};

void PrintTo(const RouteCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.key)) << " to " << (c.screen ? screenName(*c.screen) : "nowhere");
}

class Routes : public Dispatcher, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Routes, LeadToTheirScreens) { EXPECT_EQ(dispatch(GetParam().key), GetParam().screen); }

INSTANTIATE_TEST_SUITE_P(Keys, Routes,
                         ::testing::Values(RouteCase{"R", ScreenId::damageReport}, RouteCase{"C", ScreenId::chart},
                                           RouteCase{"L", ScreenId::log}, RouteCase{"Q", ScreenId::quadrantMap},
                                           RouteCase{"\t", ScreenId::menu}, RouteCase{"r", std::nullopt},
                                           RouteCase{"X", std::nullopt}, RouteCase{"D", std::nullopt}));

// The second entry returns on "R" but still routes "C", so it skips that one key and not the
// routing.
TEST_F(Dispatcher, SecondEntryLeavesRForTheRadar) {
  EXPECT_EQ(dispatch("R", true), std::nullopt);
  EXPECT_EQ(dispatch("C", true), ScreenId::chart);
}

TEST_F(Dispatcher, FiveSteadiesTheBoat) {
  state.ownBoat.rudder = 0.005f;
  state.ownBoat.diveRate = 1;
  EXPECT_EQ(dispatch("5"), std::nullopt);
  EXPECT_EQ(state.ownBoat.rudder, 0);
  EXPECT_EQ(state.ownBoat.diveRate, 0);
}

// The answer replaces Escape as the current key. Counting pixels of colour 3 in the two text rows
// shows that the question is still there without tying the test to the letter shapes.
TEST_F(Dispatcher, ExitQuestionAnsweredNoLeavesItsTextOnTheScreen) {
  answerWith('N');
  EXPECT_EQ(dispatch("\x1b"), std::nullopt);
  EXPECT_EQ(state.screenState.key, "N");
  EXPECT_EQ(game.screen, ScreenId::controlRoom);
  EXPECT_GT(count(40, 32, 270, 39, 3), 50);   // "Are you sure you want to exit"
  EXPECT_GT(count(56, 48, 255, 55, 3), 50);   // "Y/N/S (S for spreadsheet)"
}

TEST_F(Dispatcher, ExitQuestionLeadsToTheCoverOrTheMenu) {
  answerWith('S');
  EXPECT_EQ(dispatch("\x1b"), ScreenId::cover);
  // The first callback has already used up its key, so the second question needs a new one.
  answerWith('\t');
  EXPECT_EQ(dispatch("\x1b"), ScreenId::menu);
}

// Ending the program is an exception too, and the screen mode is checked after it has been caught,
// so the switch to 640 pixels must come before the throw.
TEST_F(Dispatcher, ExitQuestionAnsweredYesEndsOnTheWideScreen) {
  answerWith('Y');
  EXPECT_THROW(dispatch("\x1b"), ProgramEnd);
  EXPECT_EQ(console.screen().mode(), ScreenMode::Graphics640);
}

TEST_F(Dispatcher, OnlyCapitalYEnds) {
  answerWith('y');
  EXPECT_EQ(dispatch("\x1b"), std::nullopt);
}

}  // namespace
}  // namespace vurn
