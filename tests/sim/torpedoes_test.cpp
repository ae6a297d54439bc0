// The torpedoes: firing the tubes in turn, the run, the narrow hit zone, the range limit,
// failed hits by difficulty, the boat lost to a hit too close and the sunk ship removed.
#include "sim/torpedoes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sim/torpedo_hit.h"
#include "sim_fixture.h"

namespace vurn {
namespace {

using test::placeShip;
using test::SimGame;

// Each test gets a fresh game in 320-wide graphics with 24 torpedoes and the doors open, so a shot
// is refused only for a reason the test itself sets up.
class Torpedoes : public ::testing::Test {
 protected:
  Torpedoes() {
    sim.console.screenMode(ScreenMode::Graphics320);
    sim.console.colorGraphics(8, 1);
    arms.torpedoes = 24;
    arms.doorsOpen = 1;
  }
  // F8 fires, or refuses: the tube now last fired.
  float fire() {
    // A refused shot leaves lastTube as it was, so callers tell a refusal by getting the previous
    // tube number again.
    fireTorpedo(sim.game);
    return arms.lastTube;
  }
  // Runs every torpedo on until tube t's has finished its run.
  void finishRun(int t) {
    while (arms.torpSpeed[t] != 0) runTorpedoes(sim.game);
  }
  // Ship 3, a freighter or patrol craft on course 0 at `range` straight ahead (north) of
  // the boat, in sight, and a torpedo of tube 1 one sub-step short of its centre.
  void torpedoAtShip(float type, float range) {
    // Courses are angles from the x axis, so 1.5708 (a quarter turn) runs toward larger y, which
    // is north. Starting torpedoSpeed short of y puts the torpedo on the ship's centre after its
    // first sub-step. The sight list counts from 1.
    const float x = state.ownBoat.boatX, y = state.ownBoat.boatY + range;
    placeShip(state, 3, type, x, y);
    test::measureRanges(state);
    ships.sightCount = 1;
    ships.sightList[1] = 3;
    ships.shipScale[3] = 2;
    arms.torpX[1] = x;
    arms.torpY[1] = y - torpedoSpeed;
    arms.torpCourse[1] = 1.5708f;
    arms.torpSpeed[1] = torpedoSpeed;
  }
  bool removed(int s) const { return ships.shipY[s] == -2000 && ships.shipLeg[s] == 8; }

  SimGame sim;
  // These references are bound into sim, so sim has to stay declared above them: members are
  // initialised in declaration order.
  GameState& state = sim.state;
  Armament& arms = sim.state.armament;
  ShipTable& ships = sim.state.shipTable;
};

// After tube 4 the turn comes back to tube 1, which is still running, so the fifth call changes
// neither lastTube nor the count of 20. Once the run is over the tube starts again from the boat's
// own position and heading.
TEST_F(Torpedoes, TubesFireInTurnAndTheFifthWaitsForTubeOne) {
  EXPECT_EQ(fire(), 1);
  EXPECT_EQ(fire(), 2);
  EXPECT_EQ(fire(), 3);
  EXPECT_EQ(fire(), 4);
  EXPECT_EQ(arms.torpedoes, 20);
  EXPECT_EQ(fire(), 4) << "tube 1 still running";
  EXPECT_EQ(arms.torpedoes, 20);
  finishRun(1);
  EXPECT_EQ(fire(), 1);
  EXPECT_EQ(arms.torpX[1], state.ownBoat.boatX);
  EXPECT_EQ(arms.torpCourse[1], state.ownBoat.heading);
  EXPECT_EQ(arms.torpSpeed[1], 17);
}

// Last tube 2 makes tube 3 the next in turn. The zero sum shows that the search did not skip on to
// tube 4 or 1.
TEST_F(Torpedoes, ABusyNextTubeRefusesTheShotThoughOthersAreFree) {
  arms.lastTube = 2;
  arms.torpSpeed[3] = 17;
  EXPECT_EQ(fire(), 2);
  EXPECT_EQ(arms.torpSpeed[4] + arms.torpSpeed[1], 0);
}

TEST_F(Torpedoes, NothingFiresWithoutDoorsTorpedoesOrTorpedoRoom) {
  struct Case {
    const char* name;
    void (*set)(GameState&);
  };
  for (const Case& c : {Case{"doors closed", [](GameState& s) { s.armament.doorsOpen = 0; }},
                        Case{"none aboard", [](GameState& s) { s.armament.torpedoes = 0; }},
                        Case{"torpedo room damaged", [](GameState& s) { s.compartments.damage[2] = 1; }}}) {
    // A new game for each case keeps the earlier refusals out of it, with all the other conditions
    // for firing met. lastTube 0 means that no tube has fired yet.
    SimGame fresh;
    fresh.state.armament.torpedoes = 24;
    fresh.state.armament.doorsOpen = 1;
    c.set(fresh.state);
    fireTorpedo(fresh.game);
    EXPECT_EQ(fresh.state.armament.lastTube, 0) << c.name;
    EXPECT_EQ(fresh.frontend.soundLog(), "") << c.name << ": no sound";
  }
}

// A step is three sub-steps of 17 units, 51 in all: 18 steps give 918 and the nineteenth reaches
// 969. The end of the run clears speed and distance and parks the torpedo at x -999.
TEST_F(Torpedoes, ARunEndsInItsNineteenthStepAfter969Units) {
  fire();
  for (int step = 1; step <= 18; ++step) runTorpedoes(sim.game);
  EXPECT_NEAR(arms.torpRun[1], 918, 0.01);
  runTorpedoes(sim.game);
  EXPECT_EQ(arms.torpSpeed[1], 0);
  EXPECT_EQ(arms.torpX[1], -999);
  EXPECT_EQ(arms.torpRun[1], 0);
}

TEST_F(Torpedoes, OpenDoorsCostHalfAKnotPerEngine) {
  struct Case {
    float engineMode, ordered, opened;
  };
  // Two engines cost 1 knot (20 to 19), one costs 0.5 (10 to 9.5). The cost is subtracted with its
  // sign, so -2 becomes -3, while a stopped boat stays at 0. Closing the doors must give back
  // exactly the speed ordered before.
  for (const Case c : {Case{2, 20, 19}, Case{1, 10, 9.5f}, Case{2, -2, -3}, Case{2, 0, 0}}) {
    SimGame fresh;
    fresh.state.propulsion.engineMode = c.engineMode;
    fresh.state.propulsion.orderedSpeed = c.ordered;
    toggleDoors(fresh.game);
    EXPECT_EQ(fresh.state.armament.doorsOpen, 1);
    EXPECT_FLOAT_EQ(fresh.state.propulsion.orderedSpeed, c.opened);
    toggleDoors(fresh.game);
    EXPECT_EQ(fresh.state.armament.doorsOpen, 0);
    EXPECT_FLOAT_EQ(fresh.state.propulsion.orderedSpeed, c.ordered);
  }
}

struct ZoneCase {
  const char* name;
  float type, dx, dy;
  bool hit;
};

class HitZone : public ::testing::TestWithParam<ZoneCase> {};

// A ship on course 0 lies along x: its keel is dx, abeam is dy.
TEST_P(HitZone, IsLongAndNarrow) {
  const ZoneCase& c = GetParam();
  EXPECT_EQ(insideHitZone(c.dx, c.dy, 0, c.type), c.hit);
}

// The pairs bracket each limit: a freighter is hit at 9.5 abeam but not at 10, and at 27 along the
// keel but not at 28; a patrol craft at 9 but not 9.5, and at 23 but not 23.5. The names write 9_5
// because GoogleTest allows no dot in them.
INSTANTIATE_TEST_SUITE_P(
    Torpedoes, HitZone,
    ::testing::Values(ZoneCase{"freighterAbeam9_5", 4, 0, 9.5f, true}, ZoneCase{"freighterAbeam10", 4, 0, 10, false},
                      ZoneCase{"freighterAbeamBelow9_5", 4, 0, -9.5f, true},
                      ZoneCase{"freighterKeel27", 4, 27, 0, true}, ZoneCase{"freighterKeelAstern27", 4, -27, 0, true},
                      ZoneCase{"freighterKeel28", 4, 28, 0, false},
                      ZoneCase{"patrolCraftAbeam9_5", 7, 0, 9.5f, false}, ZoneCase{"patrolCraftAbeam9", 7, 0, 9, true},
                      ZoneCase{"patrolCraftKeel23", 7, 23, 0, true}, ZoneCase{"patrolCraftKeel23_5", 7, 23.5f, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Torpedoes, NoShipBeyond1200CanBeHit) {
  // Being in a view makes the hit take the short path without a picture, so the ship is gone as
  // soon as the step returns.
  state.screenState.inView = 1;
  torpedoAtShip(4, 1250);
  runTorpedoes(sim.game);
  EXPECT_EQ(arms.torpHit[1], 0);
  EXPECT_FALSE(removed(3));

  torpedoAtShip(4, 1150);
  runTorpedoes(sim.game);
  EXPECT_EQ(arms.torpHit[1], 1);
  EXPECT_TRUE(removed(3));
  EXPECT_EQ(arms.torpSpeed[1], 17) << "a torpedo that hit runs on";
}

TEST_F(Torpedoes, AHitThatCannotBeSeenSinksAtOnceWithoutAPicture) {
  struct Case {
    const char* name;
    float inView, depth, periscope, periscopeDamage;
  };
  // Each row has its own reason for the hit to go unseen. The last has the periscope up on the
  // surface, so only the damage in compartment 6 can hide it.
  for (const Case c : {Case{"in a view", 1, 0, -1, 0}, Case{"at 30 feet, periscope down", 0, 30, -1, 0},
                       Case{"periscopes damaged", 0, 0, 1, 1}}) {
    SimGame fresh;
    fresh.state.settings.difficulty = 9;
    fresh.state.screenState.inView = c.inView;
    fresh.state.ownBoat.depth = c.depth;
    fresh.state.ownBoat.periscope = c.periscope;
    fresh.state.compartments.damage[6] = c.periscopeDamage;
    placeShip(fresh.state, 3, 4, 7000, 5800);
    // Read after the setup, so that only waits made inside torpedoHit would show. The trap for key
    // 8 must be on afterwards on this path too.
    const long waits = fresh.frontend.waits();
    torpedoHit(fresh.game, 1, 3);
    EXPECT_EQ(fresh.state.shipTable.shipLeg[3], 8) << c.name;
    EXPECT_EQ(fresh.frontend.waits(), waits) << c.name << ": no frames drawn";
    EXPECT_EQ(fresh.console.trapState(8), TrapState::On) << c.name;
  }
}

// Difficulty 6 leaves the ship crippled after half the hits one sees.
TEST_F(Torpedoes, AtDifficultySixHalfTheVisibleHitsFail) {
  int afloat = 0;
  const int hits = 200;
  state.settings.difficulty = 6;
  // Fixed seeds make the count repeatable. The bounds are strict: of 200 hits, between 81 and 119
  // must leave the ship afloat.
  for (int seed : {1, 2}) {
    sim.console.randomize(seed);
    for (int i = 0; i < hits / 2; ++i) {
      // The ship is put back before every hit, since the one before either removed it or left it
      // crippled at speed 1.75. The class is changed only after this call, which is given 4.
      placeShip(state, 3, 4, 7000, 6000);
      ships.shipScale[3] = 2.8f;
      arms.torpX[1] = 7000;
      arms.torpY[1] = 5990;
      ships.shipType[3] = 3;  // a class the log leaves out, so that it never fills
      torpedoHit(sim.game, 1, 3);
      if (!removed(3)) {
        ++afloat;
        EXPECT_EQ(ships.shipSpeed[3], 1.75f);
      }
    }
  }
  EXPECT_GT(afloat, hits * 0.4);
  EXPECT_LT(afloat, hits * 0.6);
}

TEST_F(Torpedoes, AHitTooCloseLosesTheBoat) {
  struct Case {
    float type, scale;
    bool lost;
  };
  // The limit itself is still survivable: scale 50 for a freighter and 25 for a patrol craft keep
  // the boat, half a unit more loses it.
  for (const Case c : {Case{4, 50, false}, Case{4, 50.5f, true}, Case{7, 25, false}, Case{7, 25.5f, true}}) {
    SimGame fresh;
    fresh.console.screenMode(ScreenMode::Graphics320);
    placeShip(fresh.state, 3, c.type, 7000, 5520);
    fresh.state.shipTable.shipScale[3] = c.scale;
    fresh.state.armament.torpX[1] = 7000;
    fresh.state.armament.torpY[1] = 5515;
    bool lost = false;
    // The loss arrives as a thrown LeaveFor, not as a return value. Only one bound for the
    // play-again screen counts as a lost boat.
    try {
      torpedoHit(fresh.game, 1, 3);
    } catch (const LeaveFor& leave) {
      lost = leave.screen == ScreenId::playAgain;
    }
    EXPECT_EQ(lost, c.lost) << "class " << c.type << ", scale " << c.scale;
  }
}

}  // namespace
}  // namespace vurn
