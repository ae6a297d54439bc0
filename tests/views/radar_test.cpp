// The radar: contacts plotted head-up round the scope's centre, the island's circle, the
// sweep above 45 feet only, "R", "5" and the keys it turns off.
#include <gtest/gtest.h>

#include "console/numbers.h"
#include "view_fixture.h"
#include "views/radar.h"
#include "pictures/radar_picture.h"

namespace vurn {
namespace {

// Tests the radar from its parts up to the whole view: contacts and the island's circle plotted on
// a cleared screen, the course and sweep arithmetic, then showRadar run for a few steps with keys.
// Contacts come from the range and relative bearing in state.shipTable, where index 1 is the
// island. The fixture puts every object at range 5000, beyond the plotting limit, so a test sees
// only those it brings near.
class Radar : public ViewFixture {
 protected:
  void blackScope() {
    console.colorGraphics(0, 1);
    console.cls();
  }
  // Colour-2 and colour-3 pixels inside the rim, clear of the bolts and the readouts.
  int litInScope() const { return count(25, 15, 197, 185, 2) + count(25, 15, 197, 185, 3); }
};

// Bearings are in radians from the bow, growing to port. The centre is (111, 100) and a unit of
// range is 0.065 pixel, so 1000 ahead is 65 rows up, row 35, and 1000 to port is column 46.
struct PlotCase {
  const char* name;
  float relBearing, range;
  int x, y;
  bool plotted;
};

void PrintTo(const PlotCase& c, std::ostream* os) { *os << c.name; }

class RadarPlots : public Radar, public ::testing::WithParamInterface<PlotCase> {};

TEST_P(RadarPlots, AContactIsADotHeadUpAtItsRange) {
  const PlotCase& c = GetParam();
  blackScope();
  state.shipTable.shipRelBearing[3] = c.relBearing;
  state.shipTable.shipRange[3] = c.range;
  plotContacts(console, state);
  EXPECT_EQ(pixel(c.x, c.y), c.plotted ? 2 : 0);
  // One pixel in all: a ship gets its dot and no circle. At exactly 1350 nothing is drawn, so the
  // limit itself is out of range.
  EXPECT_EQ(countAll(2), c.plotted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, RadarPlots,
    ::testing::Values(PlotCase{"AheadAt1000", 0, 1000, 111, 35, true},
                      PlotCase{"AbeamToPortAt1000", 1.5708f, 1000, 46, 100, true},
                      PlotCase{"AsternAt500", 3.1416f, 500, 111, 133, true},
                      PlotCase{"JustInsideTheLimit", 0, 1349.9f, 111, 12, true},
                      PlotCase{"AtTheLimit", 0, 1350, 111, 12, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The three cases agree with 1200 / range + 3, rounded: 3.9 gives 4 at 1349, then 15 at 100 and 63
// at 20.
struct CircleCase {
  float range;
  int radius;
};

class IslandCircles : public Radar, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(IslandCircles, ShrinkWithRange) {
  const auto [range, radius] = GetParam();
  EXPECT_EQ(islandCircleRadius(range), radius);
  blackScope();
  state.shipTable.shipRelBearing[1] = 0;
  state.shipTable.shipRange[1] = range;
  plotContacts(console, state);
  // Rounded with the console's own cint, since a half such as 93.5 at range 100 must fall on the
  // same row as in the plot.
  const int dotY = cint(100 - range * 0.065f);
  EXPECT_EQ(pixel(111, dotY), 2);
  EXPECT_EQ(pixel(111 + radius, dotY), 2);       // the circle's right end
  // Dark just past the right end, which pins the radius exactly and not merely as a minimum.
  EXPECT_EQ(pixel(111 + radius + 1, dotY), 0);
}

INSTANTIATE_TEST_SUITE_P(Ranges, IslandCircles,
                         ::testing::Values(CircleCase{1349, 4}, CircleCase{100, 15}, CircleCase{20, 63}));

TEST_F(Radar, ARangeNeverMeasuredPlotsAtTheCentreWithoutACircle) {
  // F6 before the first step: every range is still 0.
  state.shipTable.shipRange.fill(0);
  blackScope();
  plotContacts(console, state);
  EXPECT_EQ(pixel(111, 100), 2);
  // All the dots fall on the same centre pixel, so the count is 1 unless a circle is drawn as
  // well.
  EXPECT_EQ(countAll(2), 1);
}

// Headings are radians counter-clockwise from east, the readout degrees clockwise from north:
// 1.507 is 86.3 degrees, and 90 - 86.3 rounds to 4.
TEST_F(Radar, CourseReadout) {
  EXPECT_EQ(displayedCourse(0), 90);
  EXPECT_EQ(displayedCourse(1.507f), 4);
  EXPECT_EQ(displayedCourse(1.5708f), 0);
}

TEST_F(Radar, SweepTurnsAFifthOfARadianAPassAndStartsAgainPastAFullTurn) {
  state.screenState.sweepAngle = 6.0f;
  turnSweep(state);
  EXPECT_FLOAT_EQ(state.screenState.sweepAngle, 6.2f);
  turnSweep(state);
  // 6.4 is past 6.283, and the angle goes back to exactly 0 instead of keeping the 0.117 left
  // over.
  EXPECT_EQ(state.screenState.sweepAngle, 0);
}

struct DepthCase {
  float depth;
  bool sweeps;
};

class RadarDepths : public Radar, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(RadarDepths, TheScopeWorksAt45FeetOrLess) {
  state.ownBoat.depth = GetParam().depth;
  state.screenState.sweepAngle = 1.0f;
  state.shipTable.shipRange[3] = 650;  // dead ahead, 42 pixels up
  ASSERT_TRUE(run(showRadar, 1).stopped);
  if (GetParam().sweeps) {
    EXPECT_EQ(pixel(111, 98), 3);   // the centre mark
    EXPECT_EQ(pixel(111, 58), 2);   // the contact
    // The sweep's tip runs on an ellipse of 99 by 89 pixels; at angle 1.0 it is at (164, 175),
    // below the centre because rows grow downward.
    EXPECT_EQ(pixel(cint(std::cos(1.0f) * 99 + 111), cint(std::sin(1.0f) * 89 + 100)), 2);  // the sweep's end
  } else {
    EXPECT_EQ(litInScope(), 0);
  }
  // The pass draws at 1.0 and turns afterwards, which is why the tip above is looked for at the
  // old angle.
  EXPECT_FLOAT_EQ(state.screenState.sweepAngle, 1.2f);  // turns at any depth
  EXPECT_GT(count(240, 32, 278, 39, 3), 0);             // the course readout
}

INSTANTIATE_TEST_SUITE_P(Depths, RadarDepths, ::testing::Values(DepthCase{45, true}, DepthCase{46, false}));

TEST_F(Radar, OpensWithTheSweepFromTheRightAndTheFireAndPeriscopeKeysOff) {
  state.screenState.sweepEndX = 30;
  state.screenState.sweepEndY = 40;
  ASSERT_TRUE(run(showRadar, 1).stopped);
  EXPECT_EQ(state.screenState.inView, 1);
  // Trap 6 is off here as well, unlike in the damage report, which leaves it on.
  for (int trap : {2, 4, 6, 8}) EXPECT_EQ(console.trapState(trap), TrapState::Off) << trap;
  for (int trap : {1, 3, 5, 7, 9, 10, 11, 12, 13, 14}) EXPECT_EQ(console.trapState(trap), TrapState::On) << trap;
}

TEST_F(Radar, RLeavesTheScopeBlackAndDeeperThan45FeetItStaysSo) {
  // The first pass draws at 45 feet, then the boat dives a foot a step.
  state.ownBoat.depth = 45;
  state.ownBoat.diveRate = 1;
  // Near enough to be plotted, so the scope has a contact to lose and would show it again if the
  // next pass still drew.
  state.shipTable.shipRange[1] = 300;
  ASSERT_TRUE(run(showRadar, 2, {{1, key('R')}}).stopped);
  EXPECT_EQ(litInScope(), 0);
  // "R" must clear the inside of the scope only; a wholly blank screen would pass the check above
  // but fail here.
  EXPECT_GT(count(0, 0, 319, 199, 1), 1000);  // rims, frame and boxes stay
}

TEST_F(Radar, FiveSteadiesTheBoatAndKeepsTheRadarOpen) {
  state.ownBoat.rudder = 0.005f;
  state.ownBoat.diveRate = 1;
  state.ownBoat.depth = 30;
  state.ownBoat.speed = 5;
  // Two more steps run after the key, so being stopped by the test shows that the view stayed
  // open.
  EXPECT_TRUE(run(showRadar, 3, {{1, key('5')}}).stopped);
  EXPECT_EQ(state.ownBoat.rudder, 0);
  EXPECT_EQ(state.ownBoat.diveRate, 0);
}

TEST_F(Radar, AnyOtherKeyGoesThroughTheDispatcherAndBackToTheControlRoom) {
  EXPECT_TRUE(run(showRadar, 5, {{1, key('X')}}).returned());
  EXPECT_EQ(state.screenState.inView, 0);
  EXPECT_EQ(console.trapState(6), TrapState::On);
  // Checked before the second run, because the counter goes on across runs; 1 means that the key
  // ended the view without a further step.
  EXPECT_EQ(game.steps, 1u);
  // On the way back to the control room the whole screen is left in colour 0.
  EXPECT_EQ(countAll(0), 320 * 200);
  EXPECT_EQ(run(showRadar, 5, {{1, key('Q')}}).leftFor, ScreenId::quadrantMap);
}

}  // namespace
}  // namespace vurn
