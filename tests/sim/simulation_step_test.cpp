// The step as a whole: the order of its phases, the view check at its end, the rules it
// applies only while a view is shown, the damage alarm and the ends it may leave for.
#include "sim/simulation_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "state/screens.h"
#include "sim_fixture.h"

namespace vurn {
namespace {

using test::placeShip;
using test::SimGame;

class Step : public ::testing::Test {
 protected:
  Step() {
    sim.console.screenMode(ScreenMode::Graphics320);
    sim.console.colorGraphics(8, 1);
    // A two-by-two lamp in colour 2 stands in for the captured one.
    state.sprites.lampOn = Sprite{2, 2, {2, 2, 2, 2}};
  }
  void step() { simulationStep(sim.game); }
  int skyPixel() const { return sim.console.point(5, 5); }
  long tones() const {
    const std::string& log = sim.frontend.soundLog();
    return std::count(log.begin(), log.end(), '\n');
  }
  SimGame sim;
  GameState& state = sim.state;
  ShipTable& ships = sim.state.shipTable;
};

TEST_F(Step, ANewSceneRedrawsTheViewAboveWaterOnly) {
  struct Case {
    float depth, periscope;
    bool drawn;
  };
  for (const Case c : {Case{0, -1, true}, Case{20, -1, true}, Case{30, 1, true},
                       Case{21, -1, false}, Case{46, 1, false}}) {
    sim.console.cls();
    state.ownBoat.depth = c.depth;
    state.ownBoat.periscope = c.periscope;
    state.screenState.sceneStamp = 10000;
    placeShip(state, 3, 4, state.ownBoat.boatX + 100, state.ownBoat.boatY + 600);
    step();
    EXPECT_EQ(state.screenState.sceneStamp, ships.sceneSum[8]);
    EXPECT_EQ(skyPixel(), c.drawn ? 1 : 0) << c.depth << " " << c.periscope;
  }
  EXPECT_EQ(sim.game.steps, 5u);
}

TEST_F(Step, ASceneThatMovedLessThanFiveIsNotRedrawn) {
  placeShip(state, 3, 4, state.ownBoat.boatX + 100, state.ownBoat.boatY + 600, 1.5708f, 2);
  step();
  int quiet = 0;
  for (int i = 0; i < 10; ++i) {
    const float stamp = state.screenState.sceneStamp;
    sim.console.cls();
    step();
    const bool moved = std::abs(ships.sceneSum[8] - stamp) >= 5;
    EXPECT_EQ(state.screenState.sceneStamp, moved ? ships.sceneSum[8] : stamp);
    EXPECT_EQ(skyPixel(), moved ? 1 : 0);
    if (moved) break;
    ++quiet;
  }
  EXPECT_GE(quiet, 1);
  EXPECT_LT(quiet, 10);
}

// In a view the step itself runs the speed and heading rules, after the boat has moved;
// and it leaves the view window alone.
TEST_F(Step, InAViewSpeedAndHeadingChangeAfterTheMove) {
  state.screenState.inView = 1;
  state.propulsion.orderedSpeed = 10;
  state.ownBoat.rudder = 0.005f;
  state.ownBoat.speed = 0;
  const float x = state.ownBoat.boatX, y = state.ownBoat.boatY;
  step();
  EXPECT_EQ(state.ownBoat.boatX, x);
  EXPECT_EQ(state.ownBoat.boatY, y);
  EXPECT_EQ(state.ownBoat.speed, 0.25f);
  EXPECT_EQ(state.ownBoat.heading, 1.5708f);  // the turn rate was set from speed 0
  step();
  EXPECT_EQ(state.ownBoat.speed, 0.5f);
  EXPECT_FLOAT_EQ(state.ownBoat.heading, 1.5708f + 0.25f * 0.005f);
  EXPECT_EQ(state.screenState.sceneStamp, 0);
  EXPECT_EQ(skyPixel(), 0);
}

TEST_F(Step, OnTheControlRoomTheMainLoopOwnsSpeedAndHeading) {
  state.propulsion.orderedSpeed = 10;
  state.ownBoat.speed = 2;
  state.ownBoat.rudder = 0.005f;
  step();
  EXPECT_EQ(state.ownBoat.speed, 2);
  EXPECT_EQ(state.ownBoat.heading, 1.5708f);
  EXPECT_FLOAT_EQ(state.ownBoat.turnRate, 0.01f);
}

// The crushing depth's random number is drawn on every step, at any depth: with no ship
// near, a step uses exactly one.
TEST_F(Step, DrawsOneRandomNumberAStepForTheHull) {
  HeadlessFrontend otherFrontend;
  Console reference(otherFrontend);
  reference.randomize(7);
  step();
  reference.rnd();
  EXPECT_EQ(sim.console.rnd(), reference.rnd());
}

// The island touch reads the bearing of the previous survey: the boat is set back from
// where the island was last seen, not from where it is.
TEST_F(Step, IslandTouchUsesTheBearingOfTheStepBefore) {
  state.ownBoat.boatX = 9000;
  state.ownBoat.boatY = 7800;
  ships.shipBearing[1] = 0;  // as if the island had lain due east
  step();
  EXPECT_FLOAT_EQ(state.ownBoat.boatX, 8999);
  EXPECT_FLOAT_EQ(state.ownBoat.boatY, 7800);
  EXPECT_FLOAT_EQ(ships.shipBearing[1], trueBearing(1, 200));
  step();
  EXPECT_FLOAT_EQ(state.ownBoat.boatY, 7799);
}

TEST_F(Step, DamageLampIsLitOnTheControlRoomOnly) {
  state.compartments.damage[1] = 1;
  state.screenState.inView = 1;
  step();
  EXPECT_EQ(sim.console.point(194, 181), 0);
  state.screenState.inView = 0;
  step();
  EXPECT_EQ(sim.console.point(194, 181), 2);
}

TEST_F(Step, DamageAlarmSoundsOnEvenSecondsAboveFourteen) {
  struct Case {
    const char* time;
    int score;
    long tones;  // 86 rising tones and the silence after them
  };
  for (const Case c : {Case{"12:00:02", 14, 0}, Case{"12:00:02", 15, 87}, Case{"12:00:03", 15, 0},
                       Case{"12:00:00", 15, 0}}) {
    SimGame fresh;
    fresh.console.setClock("06-01-1943", c.time);
    for (int k = 8, left = c.score; left > 0; --k) {
      const int take = std::min(k, left);
      fresh.state.compartments.damage[take] = 1;
      left -= take;
    }
    fresh.state.screenState.inView = 1;
    simulationStep(fresh.game);
    const std::string& log = fresh.frontend.soundLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), c.tones) << c.time << " " << c.score;
  }
}

TEST_F(Step, AlarmSoundsOncePerSecondValue) {
  sim.console.setClock("06-01-1943", "12:00:04");
  state.compartments.damage[7] = 1;
  state.compartments.damage[8] = 1;
  step();
  const long first = tones();
  step();
  EXPECT_EQ(first, 87);
  EXPECT_EQ(tones(), first);
  EXPECT_EQ(state.mission.lastAlarmSecond, 4);
}

TEST_F(Step, LossesAndTheEndOfTheAirLeaveTheStep) {
  struct Case {
    const char* name;
    void (*set)(GameState&);
  };
  const Case cases[] = {
      {"damage score 21", [](GameState& s) { s.compartments.damage[6] = s.compartments.damage[7] =
                                                 s.compartments.damage[8] = 1; }},
      {"rammed", [](GameState& s) { placeShip(s, 8, 8, s.ownBoat.boatX + 10, s.ownBoat.boatY); }},
      {"out of air", [](GameState& s) { s.ownBoat.oxygen = 109; }},
  };
  for (const Case& c : cases) {
    SimGame fresh;
    fresh.console.setClock("06-01-1943", "12:00:02");
    c.set(fresh.state);
    EXPECT_THROW(simulationStep(fresh.game), LeaveFor) << c.name;
    EXPECT_EQ(fresh.game.steps, 0u) << c.name;
  }
}

}  // namespace
}  // namespace vurn
