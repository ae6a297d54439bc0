// The own boat's rules: depth keeping, the quadrant, movement at the area's edges, the
// island's shoals, the crushing depth and the speed and heading rules of the views.
#include "sim/own_boat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sim_fixture.h"

namespace vurn {
namespace {

using test::openSea;

// Runs the own boat's rules one function at a time on a state built by openSea. A test sets the
// few fields its rule reads, calls the rule directly and checks what it left in that same state.
// No console or whole simulation step takes part, so a test that needs several calls makes them
// itself, and anything a rule expects from an earlier phase, such as a bearing or a random draw,
// is supplied by hand.
struct SinkCase {
  float speed;
  float diveRateAfter;
};

void PrintTo(const SinkCase& c, std::ostream* os) {
  *os << "speed " << c.speed << ", dive rate " << c.diveRateAfter;
}

class SlowSinking : public ::testing::TestWithParam<SinkCase> {};

// A submerged boat slower than 2 knots, ahead or astern, loses depth-keeping; stopped or
// at 2 knots it holds its depth.
TEST_P(SlowSinking, SubmergedBoatSinksOnlyWhenSlowAndMoving) {
  GameState state = openSea();
  state.ownBoat.depth = 30;
  state.ownBoat.speed = GetParam().speed;
  // Two calls are needed because the boat moves by the rate it already has before a new one is
  // set: at speed 1.5 the first call leaves depth 30 and sets the rate to 1, the second reaches
  // 31.
  changeDepth(state);
  changeDepth(state);
  EXPECT_EQ(state.ownBoat.diveRate, GetParam().diveRateAfter);
  EXPECT_EQ(state.ownBoat.depth, 30 + GetParam().diveRateAfter);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SlowSinking,
                         ::testing::Values(SinkCase{0, 0}, SinkCase{1.5f, 1}, SinkCase{2, 0},
                                           SinkCase{-0.5f, 1}));

TEST(Depth, SurfacedBoatOrderedUpStaysAtTheSurface) {
  GameState state = openSea();
  state.ownBoat.diveRate = -1;
  changeDepth(state);
  EXPECT_EQ(state.ownBoat.depth, 0);
  EXPECT_EQ(state.ownBoat.diveRate, 0);
}

TEST(Depth, KeyFiveHoldsASlowBoatForOneStepOnly) {
  GameState state = openSea();
  state.ownBoat.depth = 40;
  state.ownBoat.speed = 1;
  state.ownBoat.diveRate = 1;
  state.ownBoat.rudder = 0.005f;
  // The turn, speed 1 times rudder 0.005, is worked out before the key centres the rudder. The
  // dive rate of 1 would have taken the boat to 41; the key cancels that one move, then the low
  // speed sets the rate to 1 again.
  state.screenState.key = "5";
  setTurnRate(state);
  EXPECT_FLOAT_EQ(state.ownBoat.turnRate, 0.005f);  // the turn of this step is already set
  EXPECT_EQ(state.ownBoat.rudder, 0);
  changeDepth(state);
  EXPECT_EQ(state.ownBoat.depth, 40);
  EXPECT_EQ(state.ownBoat.diveRate, 1);  // sinking again from the next step
}

struct EdgeCase {
  float x, y, heading, speed;
  float expectX, expectY;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << "from (" << c.x << ", " << c.y << "), heading " << c.heading << ", speed " << c.speed << ", to ("
      << c.expectX << ", " << c.expectY << ")";
}

class AreaEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(AreaEdges, PositionIsClampedToThePatrolArea) {
  const EdgeCase c = GetParam();
  GameState state = openSea();
  state.ownBoat.boatX = c.x;
  state.ownBoat.boatY = c.y;
  state.ownBoat.heading = c.heading;
  state.ownBoat.speed = c.speed;
  moveBoat(state);
  EXPECT_NEAR(state.ownBoat.boatX, c.expectX, 0.01);
  EXPECT_NEAR(state.ownBoat.boatY, c.expectY, 0.01);
}

// Headings are radians counter-clockwise from east. A step of 10 west from x 3 would give -7 and
// is held at 1; in the corner, speed 20 adds about 14.1 to both coordinates, so both limits act in
// one move.
INSTANTIATE_TEST_SUITE_P(
    Edges, AreaEdges,
    ::testing::Values(EdgeCase{3, 100, 3.1416f, 10, 1, 100},          // west
                      EdgeCase{24995, 100, 0, 10, 24999, 100},         // east
                      EdgeCase{100, 5, 4.7124f, 10, 100, 1},           // south
                      EdgeCase{100, 19995, 1.5708f, 10, 100, 19999},   // north
                      EdgeCase{24995, 19995, 0.7854f, 20, 24999, 19999}));

TEST(Quadrant, IsLookedUpAgainOnEveryStepAgainstTheWestEdge) {
  GameState state = openSea();
  state.tables.quadrantTable[1] = {0, 2000, 2500, 350, 250, 2, 3};
  state.ownBoat.boatX = 1;
  state.ownBoat.boatY = 2600;
  for (int step = 0; step < 2; ++step) {
    // Zero is no quadrant number, so finding 1 afterwards proves a lookup on this pass, not a
    // value left from the last.
    state.mission.quadrant = 0;
    followQuadrant(state);
    EXPECT_EQ(state.mission.quadrant, 1);
    EXPECT_EQ(state.mission.quadX, 1);
    EXPECT_EQ(state.shipTable.shipX[1], 2000);
    EXPECT_EQ(state.mission.islandRadiusY, 250);
    EXPECT_EQ(state.mission.islandOutlineScale, 3);
  }
}

TEST(Quadrant, BorderBandIsTwentyUnitsEachSide) {
  struct Case {
    float x, y;
    bool refreshed;
  };
  // Quadrant 7 spans 5000 to 10000 both ways. 5020.4 and 9979.6 still count as in the band, though
  // a plain comparison with 5020 and 9980 would leave them out.
  for (const Case c : {Case{5020.4f, 5500, true}, Case{5021, 5500, false}, Case{9979, 5500, false},
                       Case{9979.6f, 5500, true}, Case{7000, 5020, true}, Case{7000, 9980, true}}) {
    GameState state = openSea();
    state.mission.quadrant = 0;
    state.ownBoat.boatX = c.x;
    state.ownBoat.boatY = c.y;
    followQuadrant(state);
    EXPECT_EQ(state.mission.quadrant != 0, c.refreshed) << c.x << ", " << c.y;
  }
}

TEST(Quadrant, NumbersRunRowByRowFromTheSouthWest) {
  struct Case {
    float x, y, quadrant;
  };
  // Quadrants are 5000 square, five to a row: (5000, 5000) has one column to its west and one row
  // to its south, giving 1 + 5 + 1 = 7, while x 4999 gives 6.
  for (const Case c : {Case{1, 1, 1}, Case{24999, 1, 5}, Case{5000, 5000, 7}, Case{4999, 5000, 6},
                       Case{1, 19999, 16}, Case{24999, 19999, 20}}) {
    GameState state = openSea();
    state.ownBoat.boatX = c.x;
    state.ownBoat.boatY = c.y;
    refreshQuadrant(state);
    EXPECT_EQ(state.mission.quadrant, c.quadrant) << c.x << ", " << c.y;
    EXPECT_EQ(state.shipTable.shipType[1], 1);
  }
}

struct IslandCase {
  float depth;
  float ellipse;  // E, the boat's place on the island's ellipse (1 = its shore)
  bool touches;
};

void PrintTo(const IslandCase& c, std::ostream* os) {
  *os << "depth " << c.depth << ", ellipse " << c.ellipse << (c.touches ? ", touches" : ", clear");
}

class IslandShoals : public ::testing::TestWithParam<IslandCase> {};

// The boat due east of the island's centre at sqrt(E) half-axes.
TEST_P(IslandShoals, ReachGrowsWithDepth) {
  const IslandCase c = GetParam();
  GameState state = openSea();
  state.ownBoat.depth = c.depth;
  // Level with the centre, only the 400 half-axis counts, so E 1.46 puts the boat about 483 units
  // east, a touch at depth 100 but not at the surface.
  state.ownBoat.boatX = 9000 + 400 * std::sqrt(c.ellipse);
  state.ownBoat.boatY = 8000;
  state.propulsion.orderedSpeed = 6;
  EXPECT_EQ(touchIsland(state), c.touches);
  EXPECT_EQ(state.propulsion.orderedSpeed, c.touches ? 0 : 6);
}

INSTANTIATE_TEST_SUITE_P(Depths, IslandShoals,
                         ::testing::Values(IslandCase{0, 0.999f, true}, IslandCase{0, 1.002f, false},
                                           IslandCase{100, 1.46f, true},
                                           IslandCase{100, 1.463f, false}));

TEST(IslandShoals, BoatIsSetBackFromTheCentreBySixUnderWayElseOne) {
  struct Case {
    float speed, back;
  };
  for (const Case c : {Case{4, 6}, Case{0, 1}, Case{-1, 1}}) {
    GameState state = openSea();
    state.ownBoat.boatX = 9000;
    state.ownBoat.boatY = 7750;  // due south, inside the shore
    state.ownBoat.speed = c.speed;
    state.ownBoat.diveRate = 1;
    // The push goes opposite to this stored bearing, not to one worked out from the positions; a
    // bearing of 0 would move the boat west instead of south.
    state.shipTable.shipBearing[1] = 1.5708f;  // last surveyed: the centre lies north
    ASSERT_TRUE(touchIsland(state));
    EXPECT_NEAR(state.ownBoat.boatY, 7750 - c.back, 0.001) << c.speed;
    EXPECT_NEAR(state.ownBoat.boatX, 9000, 0.001);
    EXPECT_EQ(state.ownBoat.diveRate, 0);
    EXPECT_EQ(state.ownBoat.speed, c.speed);  // it runs down by the speed rule
  }
}

TEST(CrushDepth, ChanceGrowsBeyondThreeHundredFifty) {
  struct Case {
    float depth, draw;
    bool crushed;
  };
  // A draw below the chance crushes the hull. The pairs bracket that chance near 0.0048 at depth
  // 400 and 0.016 at 500; at 357 even a draw of 0 does nothing.
  for (const Case c : {Case{350, 0, false}, Case{357, 0, false}, Case{358, 0, true}, Case{400, 0.0047f, true},
                       Case{400, 0.0049f, false}, Case{500, 0.0159f, true},
                       Case{500, 0.0161f, false}}) {
    GameState state = openSea();
    state.ownBoat.depth = c.depth;
    EXPECT_EQ(hullGivesWay(state, c.draw), c.crushed) << c.depth << " " << c.draw;
  }
}

TEST(ViewRules, SpeedStepsTowardTheOrderAndMayOvershoot) {
  GameState state = openSea();
  state.ownBoat.speed = 9.5f;
  state.propulsion.orderedSpeed = 10;
  // Speed climbs by 0.25 but drops by 1, and is not held at the order: 10.5 falls to 9.5, past the
  // ordered 10.
  coastInView(state);
  EXPECT_EQ(state.ownBoat.speed, 9.75f);
  state.ownBoat.speed = 10.5f;
  coastInView(state);
  EXPECT_EQ(state.ownBoat.speed, 9.5f);
  state.ownBoat.speed = 10;
  coastInView(state);
  EXPECT_EQ(state.ownBoat.speed, 10);
}

TEST(ViewRules, HeadingWrapSetsTheValue) {
  GameState state = openSea();
  state.ownBoat.heading = 6.27f;
  state.ownBoat.turnRate = 0.05f;
  // 6.27 + 0.05 passes the full turn and becomes 0, not the remainder of about 0.04; likewise 0.02
  // - 0.05 becomes 6.28, not 6.25.
  turnInView(state);
  EXPECT_EQ(state.ownBoat.heading, 0);
  state.ownBoat.heading = 0.02f;
  state.ownBoat.turnRate = -0.05f;
  turnInView(state);
  EXPECT_EQ(state.ownBoat.heading, 6.28f);
}

}  // namespace
}  // namespace vurn
