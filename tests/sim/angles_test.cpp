// Bearings and courses as the game computes them.
#include "sim/angles.h"

#include <gtest/gtest.h>

#include "console/console.h"

namespace vurn {
namespace {

TEST(TrueBearing, CompassPointsAndTheRangeOfZero) {
  struct Case {
    float dx, dy, bearing;
  };
  for (const Case c : {Case{0, 100, 1.5708f}, Case{0, -100, 4.7124f}, Case{100, 0, 0},
                       Case{-100, 0, 3.1416f}, Case{0, 0, 0}, Case{100, -100, 5.4978f},
                       Case{-100, -100, 3.927f}}) {
    EXPECT_NEAR(trueBearing(c.dx, c.dy), c.bearing, 2e-4) << c.dx << ", " << c.dy;
  }
  // Due north and due south come out exactly as the game's constants make them.
  EXPECT_EQ(trueBearing(0, 5), 1.5708f);
  EXPECT_EQ(trueBearing(0, -5), -1.5708f + 6.2832f);
}

TEST(DirectionOf, IsNotBroughtIntoAFullTurn) {
  EXPECT_EQ(directionOf(0, -3), -1.5708f);
  EXPECT_NEAR(directionOf(-1, -1), 3.1416f + 0.7854f, 1e-4);
}

TEST(AddTurnsWhileNegative, AddsWholeTurnsAndStopsOnAnAngleBeyondReach) {
  EXPECT_EQ(addTurnsWhileNegative(0), 0);
  EXPECT_EQ(addTurnsWhileNegative(-0.5f), -0.5f + 6.2832f);
  EXPECT_EQ(addTurnsWhileNegative(-7), -7 + 6.2832f + 6.2832f);
  EXPECT_EQ(addTurnsWhileNegative(7), 7);
  EXPECT_THROW(addTurnsWhileNegative(-1e9f), ConsoleError);
}

}  // namespace
}  // namespace vurn
