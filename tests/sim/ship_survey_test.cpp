// The survey of the ship table: sight, bearings, aspects, periscope scales and columns,
// the scene signature and collisions.
#include "sim/ship_survey.h"

#include <gtest/gtest.h>

#include <cmath>

#include "state/screens.h"
#include "sim_fixture.h"

namespace vurn {
namespace {

using test::openSea;
using test::placeShip;
using test::SimGame;

// Checks how the survey turns positions into what the periscope shows. The aspect and scale laws
// are first tried alone on chosen numbers; the remaining tests place ships around the boat and run
// the whole survey through a game. It fills in each slot's range and bearings, and from these come
// the aspect, scale, screen column and running scene signature. A collision may instead end it
// with an exception.
TEST(Aspect, WrapsIntoSixteenSilhouettes) {
  struct Case {
    float bearing, course, aspect;
  };
  // The aspect is bearing minus course in sixteenths of a turn, about 0.393 radians each. A
  // difference of -0.2 wraps to 6.08 and gives 15; course 20 needs several turns added, reaching
  // 5.13 and so 13.
  for (const Case c : {Case{1, 1, 0}, Case{0, 0.2f, 15}, Case{0, 0.392f, 15}, Case{6.3f, 0, 0},
                       Case{0, 3.1416f, 8}, Case{1.5708f, 0, 4}, Case{0, 1.5708f, 12},
                       Case{0, 20, 13}}) {
    EXPECT_EQ(aspectIndex(c.bearing, c.course), c.aspect) << c.bearing << " " << c.course;
  }
}

TEST(PeriscopeScale, LawsOfTheIslandThePatrolCraftAndTheRest) {
  GameState state = openSea();
  auto& ships = state.shipTable;
  ships.shipRange[1] = 410;  // islandRadiusX 400: 3000 / 100 - 1.5
  EXPECT_FLOAT_EQ(periscopeScale(state, 1), 28.5f);
  ships.shipRange[1] = 310;  // divides by zero
  EXPECT_EQ(periscopeScale(state, 1), 250);
  ships.shipRange[1] = 300;  // nearer the centre than the shore: not drawn
  EXPECT_LT(periscopeScale(state, 1), 0.5f);

  ships.shipType[3] = 4;
  ships.shipRange[3] = 115;
  // Ordinary ships follow 145 / sqrt(|range - 15|) - 3.8, here 14.5 - 3.8. At range 15 the divisor
  // is zero and the cap of 250 stands in.
  EXPECT_FLOAT_EQ(periscopeScale(state, 3), 10.7f);
  ships.shipRange[3] = 15;
  EXPECT_EQ(periscopeScale(state, 3), 250);

  ships.shipType[3] = 7;
  ships.shipRange[3] = 1006;
  EXPECT_FLOAT_EQ(periscopeScale(state, 3), 260 / std::pow(1000.0f, 0.67f) - 2);
  ships.shipRange[3] = 6;
  EXPECT_EQ(periscopeScale(state, 3), 250);
}

class Survey : public ::testing::Test {
 protected:
  // Must stay the first member: the two references below are bound into it, and members are
  // initialised in the order they are declared.
  SimGame sim;
  GameState& state = sim.state;
  ShipTable& ships = sim.state.shipTable;
  void survey() { surveyShips(sim.game); }
};

TEST_F(Survey, ShipsAreSeenTo1350AndTheIslandTo4000) {
  struct Case {
    float islandRange, shipRange;
    int count;
  };
  for (const Case c : {Case{4000, 1350, 2}, Case{4001, 1350, 1}, Case{4000, 1351, 1}}) {
    ships.shipX[1] = state.ownBoat.boatX + c.islandRange;
    ships.shipY[1] = state.ownBoat.boatY;
    placeShip(state, 5, 4, state.ownBoat.boatX, state.ownBoat.boatY + c.shipRange);
    survey();
    EXPECT_EQ(ships.sightCount, c.count) << c.islandRange << " " << c.shipRange;
    if (c.count == 2) {
      EXPECT_EQ(ships.sightList[1], 1);
      EXPECT_EQ(ships.sightList[2], 5);
    }
  }
}

TEST_F(Survey, BearingsOfObjectsDueNorthAndDueSouth) {
  state.ownBoat.heading = 1.5708f;
  placeShip(state, 3, 4, state.ownBoat.boatX, state.ownBoat.boatY + 500);
  placeShip(state, 4, 4, state.ownBoat.boatX, state.ownBoat.boatY - 500);
  survey();
  EXPECT_EQ(ships.shipBearing[3], 1.5708f);
  EXPECT_EQ(ships.shipBearing[4], 4.7124f);
  EXPECT_EQ(ships.shipRelBearing[3], 0);
  EXPECT_NEAR(ships.shipRelBearing[4], 3.1416f, 1e-6);
  EXPECT_EQ(ships.shipRange[4], 500);
}

// A ship dead ahead on the forward periscope stands in the middle; the signature adds up
// every object's column, scale, aspect, range and the horizon row.
TEST_F(Survey, ColumnAndSignatureOfAShipAhead) {
  placeShip(state, 3, 4, state.ownBoat.boatX, state.ownBoat.boatY + 115, 0);
  survey();
  EXPECT_EQ(ships.shipScreenX[3], 160);
  EXPECT_FLOAT_EQ(ships.shipScale[3], 10.7f);
  EXPECT_EQ(ships.shipAspect[3], 4);  // crossing from left to right
  float sum = 0;
  for (int k = 1; k <= 8; ++k) {
    // The total runs on across the slots, so sceneSum[8] covers the whole table. It is added term
    // by term in float because the check asks for exact equality.
    sum = sum + ships.shipScreenX[k] + ships.shipScale[k] + ships.shipAspect[k] +
          ships.shipRange[k] + state.screenState.horizonRow;
    EXPECT_EQ(ships.sceneSum[k], sum) << k;
  }
}

TEST_F(Survey, ColumnFollowsTheTrainedPeriscope) {
  state.screenState.scopeBearing = 1.571f;  // port
  state.screenState.scopeSide = -1;
  state.ownBoat.heading = 0;
  // 1.2 radians to port of the bow, 0.371 short of the port beam.
  const float bearing = 1.2f;
  placeShip(state, 3, 4, state.ownBoat.boatX + 300 * std::cos(bearing),
            state.ownBoat.boatY + 300 * std::sin(bearing), 2.0f);
  survey();
  // 1.2 - 1.571 is negative, so a full turn is added, giving about 5.912. Its sine is about -0.36,
  // which puts the ship near column 240.
  const float r = ships.shipRelBearing[3] - 1.571f + 6.2832f;
  const float scale = ships.shipScale[3];
  // Times 0.393 turns the aspect back into radians. The width factor runs from 0.5 end-on (aspect
  // 0 or 8) to about 2 broadside (4 or 12).
  const float broadside = std::fabs(std::sin(ships.shipAspect[3] * 0.393f)) * 1.5f + 0.5f;
  EXPECT_FLOAT_EQ(ships.shipScreenX[3], 160 - std::sin(r) * (scale * broadside * -1 + 227));
  EXPECT_GT(ships.shipScreenX[3], 160);  // right of the middle
}

// quirk: an object out of sight keeps its old scale and column between 1350 and
// 4000, and beyond 4000 takes the periscope bearing of the last object in sight.
TEST_F(Survey, ObjectsOutOfSightKeepOrBorrowTheirPlaces) {
  // The island, about 3202 away, is in sight too, but its slot comes before ship 3, so ship 3 is
  // the last to set the shared scopeOffBearing.
  placeShip(state, 3, 4, state.ownBoat.boatX + 200, state.ownBoat.boatY + 300);
  placeShip(state, 4, 4, state.ownBoat.boatX, state.ownBoat.boatY + 2000);
  ships.shipScale[4] = 7;
  ships.shipScreenX[4] = 33;
  survey();
  EXPECT_EQ(ships.shipScale[4], 7);
  EXPECT_EQ(ships.shipScreenX[4], 33);
  // Ship 5 lies sunk at (0, -2000), beyond 4000: its column uses ship 3's bearing.
  const float offset = ships.shipScale[5] * (std::fabs(std::sin(ships.shipAspect[5] * 0.393f)) *
                                                 1.5f + 0.5f) + 227;
  EXPECT_FLOAT_EQ(ships.shipScreenX[5], 160 - std::sin(ships.scopeOffBearing) * offset);
  EXPECT_FLOAT_EQ(ships.scopeOffBearing, ships.shipRelBearing[3]);
}

TEST_F(Survey, ScaleIsCappedAfterTheColumnIsPlaced) {
  state.ownBoat.heading = 0;
  placeShip(state, 3, 4, state.ownBoat.boatX + 15.1f * std::cos(0.2f),
            state.ownBoat.boatY + 15.1f * std::sin(0.2f), 1.5708f);
  // At range 15.1 a shallow boat would be rammed and the survey would throw; depth 80 is below the
  // reach of both hull and periscope collisions.
  state.ownBoat.depth = 80;
  survey();
  EXPECT_EQ(ships.shipScale[3], 250);
  // Worked from the stored range, since so close to 15 a tiny rounding of the position changes the
  // result visibly. It comes to roughly 455, well over the cap.
  const float uncapped = 145 / std::sqrt(std::fabs(ships.shipRange[3] - 15)) - 3.8f;
  const float broadside = std::fabs(std::sin(ships.shipAspect[3] * 0.393f)) * 1.5f + 0.5f;
  EXPECT_FLOAT_EQ(ships.shipScreenX[3],
                  160 - std::sin(ships.scopeOffBearing) * (uncapped * broadside + 227));
}

TEST_F(Survey, CollisionsByDepthAndPeriscope) {
  struct Case {
    float range, depth, periscope;
    bool lost;
    float periscopeDamage;
  };
  // Within 20 units, depth 33 or less loses the boat; from there to 60 only a raised periscope is
  // hit, and at 61 nothing is. At 20.5 even a surfaced boat is clear.
  for (const Case c : {Case{20, 33, -1, true, 0}, Case{20, 34, 1, false, 1},
                       Case{20, 60, 1, false, 1}, Case{20, 61, 1, false, 0},
                       Case{20, 40, -1, false, 0}, Case{20.5f, 0, 1, false, 0}}) {
    // The cases share one state, so damage from the case before has to be cleared first.
    state.compartments.damage[6] = 0;
    state.ownBoat.depth = c.depth;
    state.ownBoat.periscope = c.periscope;
    placeShip(state, 6, 8, state.ownBoat.boatX + c.range, state.ownBoat.boatY);
    bool lost = false;
    // Loss of the boat is reported by a throw that cuts the survey short, and counts here only if
    // it leads to the playAgain screen.
    try {
      survey();
    } catch (const LeaveFor& leave) {
      lost = leave.screen == ScreenId::playAgain;
    }
    EXPECT_EQ(lost, c.lost) << c.range << " " << c.depth;
    EXPECT_EQ(state.compartments.damage[6], c.periscopeDamage) << c.range << " " << c.depth;
  }
}

}  // namespace
}  // namespace vurn
