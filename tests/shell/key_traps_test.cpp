// The periscope keys on the screens that leave them on: they act on the control room, the
// exit question and the cover screen, and do nothing on the radio room and the log.
#include <gtest/gtest.h>

#include "loop_fixture.h"
#include "controlroom/dispatcher.h"

namespace vurn {
namespace {

struct ShownCase {
  const char* name;
  ScreenId screen;
  ScreenId questionOver;
  bool acts;
};

class PeriscopeKeysOn : public LoopFixture, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(PeriscopeKeysOn, ActUnlessTheScreenHasNoViewWindow) {
  const ShownCase& c = GetParam();
  game.screen = c.screen;
  game.questionOver = c.questionOver;
  state.ownBoat.depth = 12;
  state.screenState.horizonRow = 7;
  forgetTones();
  pressTrap(scan::f2);
  EXPECT_EQ(state.ownBoat.periscope, c.acts ? 1 : -1);
  EXPECT_EQ(state.screenState.horizonRow, c.acts ? 79 : 7);
  pressTrap(scan::f4);
  EXPECT_EQ(state.ownBoat.periscope, -1);
  EXPECT_EQ(state.screenState.horizonRow, c.acts ? 31 : 7);
  EXPECT_EQ(tones(2500), c.acts ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PeriscopeKeysOn,
    ::testing::Values(
        ShownCase{"ControlRoom", ScreenId::controlRoom, ScreenId::controlRoom, true},
        ShownCase{"ExitQuestion", ScreenId::exitQuestion, ScreenId::controlRoom, true},
        ShownCase{"RadioRoom", ScreenId::radioRoom, ScreenId::controlRoom, false},
        ShownCase{"Log", ScreenId::log, ScreenId::controlRoom, false},
        ShownCase{"ExitQuestionOverTheLog", ScreenId::exitQuestion, ScreenId::log, false}),
    [](const auto& info) { return std::string(info.param.name); });

// F2 pressed while the exit question waits raises the periscope and redraws the view
// window at once; the question is asked again over it.
TEST_F(PeriscopeKeysOn, F2OverTheExitQuestionRedrawsTheView) {
  console.boxFill(0, 0, 30, 20, 3);  // a blot on the sky that only a redraw removes
  frontend.onWait = [this, presses = 0]() mutable {
    if (!frontend.waiting()) return;
    if (presses == 0) frontend.pressKey(KeyEvent{0, scan::f2});
    if (presses == 3) frontend.pressKey(KeyEvent{'N', 0});
    ++presses;
  };
  forgetTones();
  state.screenState.key = "\x1b";
  dispatchKey(game);
  EXPECT_EQ(state.screenState.key, "N");
  EXPECT_EQ(state.ownBoat.periscope, 1);
  EXPECT_EQ(tones(2500), 1);
  EXPECT_EQ(count(0, 0, 30, 20, 3), 0);
  EXPECT_GT(count(40, 32, 270, 39, 3), 50);  // "Are you sure you want to exit" again
}

// The cover screen is a text screen: the periscope moves (the control room shows it when
// drawn again) but nothing is drawn over the spreadsheet.
TEST_F(PeriscopeKeysOn, OnTheCoverScreenMoveThePeriscopeWithoutDrawing) {
  console.screenMode(ScreenMode::Text80);
  game.screen = ScreenId::cover;
  const auto before = console.screen().pixels();
  forgetTones();
  pressTrap(scan::f2);
  EXPECT_EQ(state.ownBoat.periscope, 1);
  EXPECT_EQ(tones(2500), 1);
  EXPECT_EQ(console.screen().pixels(), before);
}

}  // namespace
}  // namespace vurn
