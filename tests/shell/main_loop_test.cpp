// The control room's loop as a player meets it: speed orders, the engines, the periscope,
// turning and diving, the lamps and the air.
#include <gtest/gtest.h>

#include <cmath>

#include "loop_fixture.h"
#include "state/panel_layout.h"

namespace vurn {
namespace {

using MainLoop = LoopFixture;
using namespace scan;

// One speed key pressed under given conditions. Engine mode is 0 for stopped, 1 for electric and 2
// for diesel; the doors and damage fields act as flags, with 0 for no.
struct OrderCase {
  float engineMode, doorsOpen, engineRoomDamaged;
  int scan;
  float ordered;
};

// The scan codes of F1 to F10 run from 59 to 68 without a gap, so code 68 prints as F10.
void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << (c.engineMode == 2 ? "diesel" : c.engineMode == 1 ? "electric" : "engines stopped");
  if (c.doorsOpen) *os << ", doors open";
  if (c.engineRoomDamaged) *os << ", engine room damaged";
  *os << ", F" << c.scan - scan::f1 + 1 << " orders " << c.ordered;
}

class SpeedOrders : public LoopFixture, public ::testing::WithParamInterface<OrderCase> {};

// Sets the conditions first, since the key acts at once inside pressTrap and works out the order
// from the state it finds.
TEST_P(SpeedOrders, FollowTheEngineDoorsAndEngineRoom) {
  const OrderCase& c = GetParam();
  state.propulsion.engineMode = c.engineMode;
  state.armament.doorsOpen = c.doorsOpen;
  state.compartments.damage[5] = c.engineRoomDamaged;
  // No case expects 99, so an order of 0 shows that the key wrote it and did not merely leave the
  // old value.
  state.propulsion.orderedSpeed = 99;
  pressTrap(c.scan);
  EXPECT_EQ(state.propulsion.orderedSpeed, c.ordered);
}

constexpr int F1 = scan::f1, F3 = scan::f3, F5 = scan::f5, F7 = scan::f7, F9 = scan::f9, F10 = scan::f10;

// The ahead orders follow (base - open doors) * engine mode, halved when the engine room is
// damaged. For F3 on electric with both handicaps that is (8 - 1) * 1 / 2 = 3.5; for F1 on diesel
// with the doors open it is (10 - 1) * 2 = 18.
INSTANTIATE_TEST_SUITE_P(
    Keys, SpeedOrders,
    ::testing::Values(
        // electric: 10, 8, 6, 3 ahead, 1 astern
        OrderCase{1, 0, 0, F1, 10}, OrderCase{1, 0, 0, F3, 8}, OrderCase{1, 0, 0, F5, 6},
        OrderCase{1, 0, 0, F7, 3}, OrderCase{1, 0, 0, F10, -1}, OrderCase{1, 0, 0, F9, 0},
        // diesel: twice that
        OrderCase{2, 0, 0, F1, 20}, OrderCase{2, 0, 0, F3, 16}, OrderCase{2, 0, 0, F5, 12},
        OrderCase{2, 0, 0, F7, 6}, OrderCase{2, 0, 0, F10, -2},
        // stopped engines order nothing
        OrderCase{0, 0, 0, F1, 0}, OrderCase{0, 0, 0, F10, 0},
        // open doors take a knot per engine off ahead, not astern
        OrderCase{2, 1, 0, F1, 18}, OrderCase{1, 1, 0, F1, 9}, OrderCase{2, 1, 0, F10, -2},
        // a damaged engine room halves every order
        OrderCase{2, 0, 1, F1, 10}, OrderCase{1, 0, 1, F7, 1.5f}, OrderCase{2, 0, 1, F10, -1},
        OrderCase{1, 1, 1, F3, 3.5f}));

// Gaining ten knots in 40 passes averages a quarter knot a pass, while losing them takes one knot
// a pass. The loops compare for equality, so the speed has to land exactly on the ordered value;
// the limit of 100 ends the test if it does not.
TEST_F(MainLoop, SpeedTakesFortyPassesUpToTenKnotsAndTenBack) {
  state.propulsion.engineMode = 1;
  pressTrap(f1);
  int n = 0;
  while (state.ownBoat.speed != 10 && n < 100) {
    pass();
    ++n;
  }
  EXPECT_EQ(n, 40);
  pressTrap(f9);
  n = 0;
  while (state.ownBoat.speed != 0 && n < 100) {
    pass();
    ++n;
  }
  EXPECT_EQ(n, 10);
}

// The diesel is accepted and stopped again within the same pass, which is why two tones sound. The
// boat ends with its engines stopped, not back on electric, and the order of 8 is cleared as well.
TEST_F(MainLoop, DieselBelowTwentyFeetStartsAndStopsInOnePass) {
  state.ownBoat.depth = 25;
  state.propulsion.engineMode = 1;
  state.propulsion.orderedSpeed = 8;
  forgetTones();
  press('D');
  pass();
  EXPECT_EQ(state.propulsion.engineMode, 0);
  EXPECT_EQ(state.propulsion.orderedSpeed, 0);
  EXPECT_EQ(tones(900), 2);  // on, then off
}

// F3 orders 8 on electric. Changing to diesel doubles that to 16 and changing back halves it to 8,
// so the order keeps its place on the scale of the engine in use.
TEST_F(MainLoop, EngineChangesScaleTheOrderedSpeed) {
  state.propulsion.engineMode = 1;
  pressTrap(f3);
  press('D');
  pass();
  EXPECT_EQ(state.propulsion.orderedSpeed, 16);
  press('E');
  pass();
  EXPECT_EQ(state.propulsion.orderedSpeed, 8);
  // From stopped engines the motors order nothing until a speed key is pressed.
  state.propulsion.engineMode = 0;
  // Mode and order are written straight into the state, which gives stopped engines without going
  // through a command.
  state.propulsion.orderedSpeed = 0;
  press('E');
  pass();
  EXPECT_EQ(state.propulsion.engineMode, 1);
  EXPECT_EQ(state.propulsion.orderedSpeed, 0);
}

// With no fuel the diesel command leaves the electric motors running. The tone count covers all
// three key presses, so a beep from any of them would fail the test.
TEST_F(MainLoop, RefusedCommandsAreIgnoredSilently) {
  state.propulsion.fuel = 0;
  state.propulsion.engineMode = 1;
  forgetTones();
  press('D');
  pass();
  EXPECT_EQ(state.propulsion.engineMode, 1);
  press('d');  // lower case does nothing
  pass();
  press('e');
  pass();
  EXPECT_EQ(state.propulsion.engineMode, 1);
  EXPECT_EQ(tones(900), 0);
}

// "E" changes diesel to electric, and "S" would turn the periscope to 4.7124. The second pass
// shows that the unused key was dropped and does not act a pass late.
TEST_F(MainLoop, OnlyTheFirstOfTwoKeysActs) {
  state.propulsion.engineMode = 2;
  press('E');
  press('S');
  pass();
  EXPECT_EQ(state.propulsion.engineMode, 1);
  EXPECT_EQ(state.screenState.scopeBearing, 0);
  pass();
  EXPECT_EQ(state.screenState.scopeBearing, 0);
}

struct PeriscopeCase {
  float depth;
  bool moves;
  // Not looked at when the periscope cannot move; the row must then keep its earlier value.
  float horizonRaised, horizonLowered;
};

void PrintTo(const PeriscopeCase& c, std::ostream* os) {
  *os << "depth " << c.depth;
  if (c.moves) {
    *os << ", horizon " << c.horizonRaised << " raised, " << c.horizonLowered << " lowered";
  } else {
    *os << ", periscope stays down";
  }
}

class Periscope : public LoopFixture, public ::testing::WithParamInterface<PeriscopeCase> {};

TEST_P(Periscope, RisesAndSinksDownToFortyFiveFeet) {
  const PeriscopeCase& c = GetParam();
  state.ownBoat.depth = c.depth;
  // No case expects row 7, so finding it afterwards shows that a refused key left the horizon
  // alone.
  state.screenState.horizonRow = 7;
  forgetTones();
  pressTrap(f2);
  EXPECT_EQ(state.ownBoat.periscope, c.moves ? 1 : -1);
  if (c.moves) {
    EXPECT_EQ(state.screenState.horizonRow, c.horizonRaised);
  }
  pressTrap(f4);
  EXPECT_EQ(state.ownBoat.periscope, -1);
  EXPECT_EQ(state.screenState.horizonRow, c.moves ? c.horizonLowered : 7);
  // Each accepted move gives one tone of 2500, so raising and lowering together give two.
  EXPECT_EQ(tones(2500), c.moves ? 2 : 0);
}

// At 12 feet the lowered view has its water line at 79 - 4 * 12 = 31. At 30 feet the lowered view
// is under water, so the keys run the animations, which end on row 80 when coming up and row -5
// when going under.
INSTANTIATE_TEST_SUITE_P(Depths, Periscope,
                         ::testing::Values(PeriscopeCase{0, true, 79, 79}, PeriscopeCase{12, true, 79, 31},
                                           PeriscopeCase{30, true, 80, -5},  // the animations
                                           PeriscopeCase{50, false, 0, 0}));

// One press of a cursor key sets a dive rate that lasts over many passes. Rows -5 and 80 are where
// the two animations end, so they show that the view went under and came up by animation.
TEST_F(MainLoop, RaisedPeriscopeGoesUnderAtFortySixFeet) {
  state.ownBoat.depth = 40;
  pressTrap(f2);
  pressTrap(down);
  while (state.ownBoat.depth < 46) pass();
  pass();  // the panel shows the depth of the step before
  EXPECT_EQ(state.screenState.horizonRow, -5);
  pressTrap(up);
  while (state.ownBoat.depth > 46) pass();
  pass();
  EXPECT_EQ(state.screenState.horizonRow, 80);
}

// The boat sinks one foot a pass and the panel lags one step behind, so after 11 passes it draws
// 10 feet: 79 - 4 * 10 = 39. Sky, colour 1, is expected just above that row and sea, colour 2,
// just below.
TEST_F(MainLoop, LoweredViewFloodsAsTheBoatDives) {
  pressTrap(down);
  passes(11);
  // The panel shows the previous step's depth: 10 feet puts the water line at row 39.
  EXPECT_EQ(state.ownBoat.depth, 11);
  EXPECT_EQ(state.screenState.horizonRow, 39);
  EXPECT_EQ(pixel(5, 38), 1);
  EXPECT_EQ(pixel(5, 40), 2);
  press('5');
  pass();
  EXPECT_EQ(state.ownBoat.diveRate, 0);
  // The depth stays at 11 in the very pass that reads "5", so the key has to be handled before the
  // step moves the boat.
  EXPECT_EQ(state.ownBoat.depth, 11);
}

TEST_F(MainLoop, CursorUpAtTheSurfaceDoesNothing) {
  pressTrap(up);
  EXPECT_EQ(state.ownBoat.diveRate, 0);
  state.ownBoat.depth = 300;
  pressTrap(down);
  EXPECT_EQ(state.ownBoat.diveRate, 1);
}

// The first pass only gets the turn going, so the tip is noted after it. It must then hold for two
// passes and move on the third, when the tick counter is back at 0.
TEST_F(MainLoop, HeadingNeedleMovesOnEveryThirdPassOfATurn) {
  state.propulsion.engineMode = 1;
  state.ownBoat.speed = 10;
  state.propulsion.orderedSpeed = 10;
  pressTrap(left);
  pass();  // the step sets the turn rate
  const float tipX = state.screenState.headingNeedleX;
  passes(2);
  EXPECT_EQ(state.screenState.headingNeedleX, tipX);
  pass();
  EXPECT_NE(state.screenState.headingNeedleX, tipX);
  EXPECT_EQ(state.screenState.needleTick, 0);
}

// 6.27 + 0.05 = 6.32 passes the full circle of about 6.283. The heading then becomes 0 itself and
// not the remainder of about 0.037, so the comparison can be exact.
TEST_F(MainLoop, TurnAcrossEastWrapsToExactlyZero) {
  state.ownBoat.heading = 6.27f;
  state.ownBoat.turnRate = 0.05f;
  state.ownBoat.rudder = 0.005f;
  state.ownBoat.speed = 10;
  state.propulsion.orderedSpeed = 10;
  state.propulsion.engineMode = 1;
  pass();
  EXPECT_EQ(state.ownBoat.heading, 0);
}

// Three passes leave the lamp on, off and on again. The tone goes with the lit passes, which makes
// two. The offset of 6 probes the middle of the 13 pixel lamp, red when lit and black when not.
TEST_F(MainLoop, LowFuelLampBlinksWithABeepEverySecondPass) {
  state.propulsion.fuel = 9022;
  forgetTones();
  pass();
  EXPECT_EQ(pixel(lowFuelLamp.x + 6, lowFuelLamp.y + 6), 2);
  pass();
  EXPECT_EQ(pixel(lowFuelLamp.x + 6, lowFuelLamp.y + 6), 0);
  pass();
  EXPECT_EQ(tones(3500), 2);
}

// The refill stops at 1424, and a fuller reserve of 1426 is left as it is, neither raised nor cut
// back to that limit.
TEST_F(MainLoop, DieselRefillsTheAirOnlyBelow1424) {
  state.ownBoat.oxygen = 1420;
  passes(3);
  EXPECT_EQ(state.ownBoat.oxygen, 1424);
  state.ownBoat.oxygen = 1426;
  pass();
  EXPECT_EQ(state.ownBoat.oxygen, 1426);
}

// Five damaged compartments light the lamp but play goes on; the sixth ends it. Damage at index 8
// shows that the count reaches beyond the first five entries.
TEST_F(MainLoop, MoreThanFiveDamagedCompartmentsLoseTheBoat) {
  for (int k = 1; k <= 5; ++k) state.compartments.damage[k] = 1;
  pass();
  EXPECT_EQ(pixel(damageLamp.x + 6, damageLamp.y + 6), 2);
  state.compartments.damage[8] = 1;
  // Catching the exception by hand, rather than only expecting one, allows the screen it carries
  // to be checked.
  try {
    pass();
    FAIL() << "the boat was not lost";
  } catch (const LeaveFor& leave) {
    EXPECT_EQ(leave.screen, ScreenId::playAgain);
  }
}

struct ViewCheckCase {
  // The offset is how far the stored stamp is put from the current scene sum.
  float depth, periscope, stampOffset;
  bool redrawn;
};

void PrintTo(const ViewCheckCase& c, std::ostream* os) {
  *os << "depth " << c.depth << ", periscope " << c.periscope << ", scene moved " << c.stampOffset
      << (c.redrawn ? ", redrawn" : ", kept");
}

class ViewCheck : public LoopFixture, public ::testing::WithParamInterface<ViewCheckCase> {};

// Fills the view with colour 3 and moves the stamp away from the scene sum, then sees whether one
// pass paints over the fill. The first pass is needed so that the sum is up to date before the
// offset is added to it.
TEST_P(ViewCheck, RedrawsWhenTheSceneMovedAndTheViewCanShowIt) {
  const ViewCheckCase& c = GetParam();
  state.ownBoat.depth = c.depth;
  state.ownBoat.periscope = c.periscope;
  pass();  // the scene settles
  console.boxFill(0, 0, 319, 97, 3);
  state.screenState.sceneStamp = state.shipTable.sceneSum[8] + c.stampOffset;
  pass();
  EXPECT_EQ(pixel(5, 5) != 3, c.redrawn);
  // From a difference of 5 the stamp is brought up to date even when the view cannot show the
  // scene.
  if (std::abs(c.stampOffset) >= 5) {
    EXPECT_EQ(state.screenState.sceneStamp, state.shipTable.sceneSum[8]);
  }
}

// A difference of 5 counts in either direction and 4.9 does not. At 30 feet the periscope must be
// raised for a redraw, and at 46 feet even a raised one is under water.
INSTANTIATE_TEST_SUITE_P(Scenes, ViewCheck,
                         ::testing::Values(ViewCheckCase{0, -1, 5, true}, ViewCheckCase{0, -1, 4.9f, false},
                                           ViewCheckCase{0, -1, -5, true}, ViewCheckCase{30, 1, 100, true},
                                           ViewCheckCase{30, -1, 100, false}, ViewCheckCase{46, 1, 100, false}));

// The bearing becomes 4.7124, three quarters of a circle, and the low edge of the field lies an
// eighth of a circle below it: 4.7124 - 0.7854 = 3.927. Key, tone and redraw all fall within one
// pass.
TEST_F(MainLoop, TrainingThePeriscopeForcesTheNextStepToRedraw) {
  pass();
  console.boxFill(0, 0, 319, 97, 3);
  forgetTones();
  press('S');
  pass();
  EXPECT_EQ(state.screenState.scopeBearing, 4.7124f);
  EXPECT_EQ(state.screenState.fovLow2, 3.927f);
  EXPECT_EQ(state.screenState.sceneStamp, state.shipTable.sceneSum[8]);
  EXPECT_NE(pixel(5, 5), 3);
  EXPECT_EQ(tones(2500), 1);
}

TEST_F(MainLoop, F6LeavesForTheRadarFromTheMiddleOfWork) {
  // This only queues the key. The trap fires inside the wait below, so the exception comes out of
  // the console and no loop pass runs.
  press(KeyEvent{0, f6});
  try {
    console.waitMs(1);
    FAIL() << "F6 did not leave";
  } catch (const LeaveFor& leave) {
    EXPECT_EQ(leave.screen, ScreenId::radar);
    EXPECT_EQ(state.screenState.inView, 1);
  }
}

}  // namespace
}  // namespace vurn
