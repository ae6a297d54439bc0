// The ships' movement: noticing the boat, the alert, fleeing and hunting, routes, running
// aground, sailing and the convoy tally.
#include "sim/ship_movement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sim/alert.h"
#include "sim/ship_routes.h"
#include "sim_fixture.h"

namespace vurn {
namespace {

using test::openSea;
using test::placeShip;
using test::SimGame;

TEST(NoticeChance, ExamplesOfTheRule) {
  struct Case {
    float periscope, difficulty, timeOfDay, depth, range, chance;
  };
  for (const Case c : {Case{1, 0, 1, 30, 500, 0.0715f}, Case{1, 0, 1, 0, 500, 0.4648f},
                       Case{-1, 0, 1, 0, 500, 0.0894f}, Case{-1, 0, 0, 0, 500, 0.0061f},
                       Case{1, 9, 1, 0, 950, 1.728f}, Case{-1, 0, 1, 200, 949.6f, 0.0001f}}) {
    GameState state = openSea();
    state.ownBoat.periscope = c.periscope;
    state.settings.difficulty = c.difficulty;
    state.settings.timeOfDay = c.timeOfDay;
    state.ownBoat.depth = c.depth;
    state.shipTable.shipRange[3] = c.range;
    EXPECT_NEAR(noticeChance(state, 3), c.chance, c.chance * 0.01f + 1e-4f) << c.depth << " " << c.range;
  }
}

TEST(Alert, LastsFortyFiveStepsAtDifficultyZeroAndOneHundredEightyAtNine) {
  for (const float difficulty : {0.0f, 9.0f}) {
    GameState state = openSea();
    state.settings.difficulty = difficulty;
    state.mission.alertTimer = 1;
    int steps = 0;
    while (state.mission.alertTimer > 0) {
      advanceAlert(state);
      ++steps;
    }
    EXPECT_EQ(steps, difficulty == 0 ? 45 : 180);
  }
}

TEST(Alert, EndingSendsAfloatShipsBackToTheirWaypoint) {
  GameState state = openSea();
  state.mission.alertTimer = 45;
  placeShip(state, 3, 4, 6000, 6000, 2.5f, 7, 4);
  state.tables.route[3][4] = {0, 6500, 7000, 5};
  advanceAlert(state);
  ASSERT_EQ(state.mission.alertTimer, 0);
  const auto& ships = state.shipTable;
  EXPECT_EQ(ships.shipLeg[3], 3);
  EXPECT_EQ(ships.shipGoalX[3], 6000);
  EXPECT_EQ(ships.shipGoalY[3], 6000);
  // Ship 4 was sunk: it stays where it lies.
  EXPECT_EQ(ships.shipLeg[4], 8);
  EXPECT_EQ(ships.shipGoalX[4], 0);
  EXPECT_TRUE(followRoute(state, 3));
  EXPECT_EQ(ships.shipLeg[3], 4);
  EXPECT_EQ(ships.shipGoalX[3], 6500);
  EXPECT_EQ(ships.shipSpeed[3], 5);
  EXPECT_NEAR(ships.shipCourse[3], std::atan(2.0f), 1e-6);
}

class Movement : public ::testing::Test {
 protected:
  SimGame sim;
  GameState& state = sim.state;
  ShipTable& ships = sim.state.shipTable;
  float move() {
    test::measureRanges(state);
    return moveShips(sim.game);
  }
  // Ship k at `range` due north of the boat, as the survey left it.
  void northAt(int k, float type, float range, float course, float speed) {
    placeShip(state, k, type, state.ownBoat.boatX, state.ownBoat.boatY + range, course, speed);
  }
};

// With the surest chance there is (1.73), a ship at 950 always notices the boat and one
// at 950.5 never does.
TEST_F(Movement, NoticingReachesTo950) {
  state.settings.difficulty = 9;
  state.ownBoat.periscope = 1;
  for (const float range : {950.0f, 950.5f}) {
    state.mission.alertTimer = 0;
    northAt(3, 4, range, 0, 5);
    move();
    EXPECT_EQ(state.mission.alertTimer, range == 950 ? 1 : 0) << range;
    EXPECT_EQ(ships.shipSpeed[3], range == 950 ? 16 : 5) << range;
  }
}

TEST_F(Movement, SubtenderIgnoresTheBoat) {
  state.settings.difficulty = 9;
  state.ownBoat.periscope = 1;
  northAt(2, 3, 10, 0, 6);
  move();
  EXPECT_EQ(state.mission.alertTimer, 0);
  state.mission.alertTimer = 5;
  move();
  EXPECT_EQ(ships.shipSpeed[2], 6);
  EXPECT_EQ(ships.shipCourse[2], 0);
}

// A ship north of the boat steering 1.0 (d = -0.57): merchants turn away (toward 1.5708),
// escorts toward the boat; at difficulty 9 they run at 16 and 19, a crippled ship at 1.75.
TEST_F(Movement, DuringAnAlertMerchantsFleeAndEscortsHunt) {
  struct Case {
    float type, speed, course, expectSpeed;
  };
  state.settings.difficulty = 9;
  state.ownBoat.depth = 300;  // too deep to be noticed: the alert alone moves them
  for (const Case c : {Case{4, 5, 1.028f, 16}, Case{8, 5, 0.965f, 19}, Case{7, 1.75f, 1.028f, 1.75f},
                       Case{5, 0, 1.0f, 16}, Case{8, 0, 1.0f, 19}}) {
    state.mission.alertTimer = 3;
    northAt(3, c.type, 900, 1.0f, c.speed);
    move();
    EXPECT_EQ(state.mission.alertTimer, 4);
    EXPECT_FLOAT_EQ(ships.shipCourse[3], c.course) << c.type << " " << c.speed;
    EXPECT_EQ(ships.shipSpeed[3], c.expectSpeed) << c.type << " " << c.speed;
  }
}

TEST_F(Movement, TurnsAcrossTheLineTheOtherWay) {
  state.ownBoat.depth = 300;
  state.mission.alertTimer = 3;
  // d = 5.0 - 1.5708 > pi: the shorter way away is counter-clockwise.
  northAt(3, 4, 900, 5.0f, 5);
  move();
  EXPECT_FLOAT_EQ(ships.shipCourse[3], 5.028f);
  // Hunting turns a course below zero and it is brought back above.
  placeShip(state, 4, 8, state.ownBoat.boatX + 800, state.ownBoat.boatY + 400, 0.01f, 5);
  move();
  EXPECT_FLOAT_EQ(ships.shipCourse[4], 0.01f - 0.035f + 6.2832f);
}

// A ship fresh from its course file (leg 0, its start as goal) notices the boat at once and
// flees; twice the alert ends and the ship, still close, notices the boat again before any
// route check. Out of reach at last, it takes leg 1, as a ship starting its route does.
TEST_F(Movement, AShipNeverGoesBackPastLegZero) {
  state.settings.difficulty = 9;  // the surest chance: the ship notices the boat every step
  state.ownBoat.periscope = 1;
  northAt(3, 4, 600, 1.5708f, 0);
  ships.shipLeg[3] = 0;
  ships.shipGoalX[3] = ships.shipX[3];
  ships.shipGoalY[3] = ships.shipY[3];
  state.tables.route[3][1] = {0, 6500, 7000, 5};
  for (int ending = 0; ending < 2; ++ending) {
    state.mission.alertTimer = alertLength(state);  // runs out in this step
    move();
    EXPECT_EQ(state.mission.alertTimer, 1);  // noticed again
    EXPECT_EQ(ships.shipLeg[3], 0);
  }
  state.mission.alertTimer = alertLength(state);
  state.ownBoat.boatY = ships.shipY[3] - 2000;  // beyond noticing: the route check runs
  move();
  EXPECT_EQ(ships.shipLeg[3], 1);
  EXPECT_EQ(ships.shipGoalX[3], 6500);
  EXPECT_EQ(ships.shipSpeed[3], 5 + 9);
}

struct RouteEndCase {
  int k;
  float type;
  float leg, speed;
};

void PrintTo(const RouteEndCase& c, std::ostream* os) {
  *os << "ship " << c.k << " of type " << c.type << " ends on leg " << c.leg << " at speed " << c.speed;
}

class RouteEnd : public ::testing::TestWithParam<RouteEndCase> {};

// A freighter stops for good at the end of leg 7; the patrol craft and the subtender start
// again at leg 1.
TEST_P(RouteEnd, AfterLegSeven) {
  const RouteEndCase c = GetParam();
  SimGame sim;
  GameState& state = sim.state;
  state.settings.difficulty = 2;
  placeShip(state, c.k, c.type, 15000, 15000, 0, 6, 7);
  state.shipTable.shipGoalX[c.k] = 15010;
  state.tables.route[c.k][1] = {0, 14000, 16000, 5};
  for (int step = 0; step < 3; ++step) {
    test::measureRanges(state);
    moveShips(sim.game);
  }
  const auto& ships = state.shipTable;
  EXPECT_EQ(ships.shipLeg[c.k], c.leg);
  EXPECT_EQ(ships.shipSpeed[c.k], c.speed);
  if (c.leg == 1) {
    EXPECT_EQ(ships.shipGoalX[c.k], 14000);
    EXPECT_NEAR(ships.shipCourse[c.k], 3.1416f - std::atan(1.0f), 1e-3);
  } else {
    EXPECT_EQ(ships.shipGoalX[c.k], 15010);
    EXPECT_EQ(ships.shipX[c.k], 15000);
  }
}

INSTANTIATE_TEST_SUITE_P(Ships, RouteEnd,
                         ::testing::Values(RouteEndCase{3, 4, 8, 0}, RouteEndCase{3, 8, 8, 0},
                                           RouteEndCase{4, 7, 1, 7}, RouteEndCase{2, 3, 1, 7}));

TEST_F(Movement, ShipsSailTheirCourseAndRunAground) {
  placeShip(state, 3, 4, 6000, 7000, 0.6f, 8);
  move();
  EXPECT_FLOAT_EQ(ships.shipX[3], 6000 + 8 * std::cos(0.6f));
  EXPECT_FLOAT_EQ(ships.shipY[3], 7000 + 8 * std::sin(0.6f));
  // 240 units east of the island's centre: inside the shore less 150 (250 x 150).
  placeShip(state, 4, 4, 9240, 8000, 0, 8);
  move();
  EXPECT_EQ(ships.shipSpeed[4], 0);
  EXPECT_EQ(ships.shipX[4], 9240);
  placeShip(state, 4, 4, 9251, 8000, 0, 8);
  move();
  EXPECT_EQ(ships.shipSpeed[4], 8);
}

TEST_F(Movement, ConvoyTallyFallsBelowZeroOnlyWhenEveryConvoyShipIsSunk) {
  struct Case {
    bool afloat3, afloat4, afloat5;
    bool done;
  };
  state.mission.convoyLastShip = 5;
  placeShip(state, 6, 4, 3000, 3000);  // beyond the convoy: never counted
  for (const Case c : {Case{false, false, false, true}, Case{false, true, false, false},
                       Case{true, false, false, false}, Case{false, false, true, false}}) {
    const bool afloat[] = {c.afloat3, c.afloat4, c.afloat5};
    for (int k = 3; k <= 5; ++k) {
      if (afloat[k - 3]) {
        placeShip(state, k, 4, 2000.0f * k, 3000);
      } else {
        placeShip(state, k, 4, 0, -2000, 0, 0, 8);
      }
    }
    EXPECT_EQ(move() < 0, c.done);
  }
  state.mission.convoyLastShip = 2;  // no convoy mission
  EXPECT_EQ(move(), 0);
}

}  // namespace
}  // namespace vurn
