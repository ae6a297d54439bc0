// The chart: positions projected to pixels, the dots by difficulty and option, the loop's
// keys, and the hidden relocation with its password.
#include <gtest/gtest.h>

#include <string>

#include "../console/screen_text.h"
#include "view_fixture.h"
#include "views/chart.h"
#include "pictures/chart_picture.h"

namespace vurn {
namespace {

// Tests the plotting calls one at a time on a prepared screen, then the whole view through the
// fixture's run(), and last relocateBoat with typed input. The plotting calls read the boat, the
// ships and the options from the shared state, so a test sets those first and then reads pixels
// back from the console. The relocation tests feed keys through frontend.onWait, one a wait, and
// expect the routine to end by throwing LeaveFor.
class Chart : public ViewFixture {
 protected:
  void clearScreen() {
    console.colorGraphics(18, 1);
    console.cls();
  }
};

// Area units in, pixels out. The y axis is flipped: y 0 lies on row 196 and y 20000 on row 3, so
// 5500 is 196 - 5500 * 193 / 20000 = 142.9, row 143.
struct ProjectionCase {
  float x, y;
  int px, py;
};

class ChartProjection : public Chart, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(ChartProjection, PutsTheBoatsDotWhereTheAreaMapsToTheScreen) {
  const auto [x, y, px, py] = GetParam();
  EXPECT_EQ(chartX(x), px);
  EXPECT_EQ(chartY(y), py);
  clearScreen();
  state.ownBoat.boatX = x;
  state.ownBoat.boatY = y;
  // With both options 0 the dot has colour 0 and could not be seen on the cleared screen; with
  // this one set it is drawn as 3 whatever the other is.
  state.settings.pcJunior = 1;
  plotBoatOnChart(console, state);
  EXPECT_EQ(pixel(px, py), 3);
  EXPECT_EQ(countAll(3), 1);
}

INSTANTIATE_TEST_SUITE_P(Positions, ChartProjection,
                         ::testing::Values(ProjectionCase{7500, 5500, 94, 143}, ProjectionCase{0, 0, 0, 196},
                                           ProjectionCase{25000, 20000, 313, 3}));

// `formula` is what chartBoatColour returns, three times the sum of the two options in these
// cases; `drawn` is the pixel read back, which differs only where the formula gives 6.
struct ColourCase {
  float pcJunior, mapBackground;
  int formula, drawn;
};

class BoatColours : public Chart, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(BoatColours, FollowTheTwoOptions) {
  const auto [pcJunior, mapBackground, formula, drawn] = GetParam();
  state.settings.pcJunior = pcJunior;
  state.settings.mapBackground = mapBackground;
  EXPECT_EQ(chartBoatColour(state), formula);
  // Filled with colour 1, which no case expects, so that a dot of colour 0 can be told from no dot
  // at all.
  console.boxFill(0, 0, 319, 199, 1);
  plotBoatOnChart(console, state);
  EXPECT_EQ(pixel(chartX(state.ownBoat.boatX), chartY(state.ownBoat.boatY)), drawn);
}

INSTANTIATE_TEST_SUITE_P(Options, BoatColours,
                         ::testing::Values(ColourCase{0, 0, 0, 0}, ColourCase{1, 0, 3, 3}, ColourCase{0, 1, 3, 3},
                                           ColourCase{1, 1, 6, 3}));  // 6 is drawn as white

class ChartDifficulty : public Chart, public ::testing::WithParamInterface<std::pair<float, bool>> {};

TEST_P(ChartDifficulty, ShowsTheTenderAndTheShipsUpToTwo) {
  const auto [difficulty, shown] = GetParam();
  state.settings.difficulty = difficulty;
  state.settings.pcJunior = 1;
  for (int k = 2; k <= 8; ++k) {
    // Ships 2 to 8 stand at x 4000, 6000 and so on to 16000, about 25 pixels apart, so no dot
    // covers another and the count below is exact.
    state.shipTable.shipX[k] = 2000.0f * k;
    state.shipTable.shipY[k] = 10000;
  }
  clearScreen();
  plotShipsOnChart(console, state);
  EXPECT_EQ(pixel(chartX(4000), chartY(10000)), shown ? 3 : 0);  // the subtender
  // Ships 3 to 8 make the six; ship 2 has colour 3 here and is checked on its own above.
  EXPECT_EQ(countAll(2), shown ? 6 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ChartDifficulty, ::testing::Values(std::pair{2.0f, true}, std::pair{3.0f, false}));

TEST_F(Chart, BothBackgroundsDrawSeaIslandsGridAndFrame) {
  drawChart(console, 0);
  EXPECT_EQ(pixel(100, 100), 1);  // cyan sea
  EXPECT_EQ(pixel(38, 80), 0);    // a green island
  EXPECT_EQ(pixel(48, 80), 2);    // with a magenta rim
  EXPECT_EQ(pixel(128, 120), 3);  // a grid line
  EXPECT_EQ(pixel(100, 1), 0);    // the background row under the frame
  EXPECT_EQ(pixel(100, 2), 3);
  // Drawn over the first chart without clearing, so the new background must replace the old one by
  // itself.
  drawChart(console, 1);
  EXPECT_EQ(pixel(100, 100), 0);  // black sea
  EXPECT_EQ(pixel(38, 80), 1);    // a cyan island
}

TEST_F(Chart, GathersTracksUntilAKeyTheDispatcherDoesNotKnow) {
  state.ownBoat.speed = 20;
  state.propulsion.orderedSpeed = 20;
  state.settings.pcJunior = 1;
  // "5" must not close the chart: the run goes on to step 40 and is stopped there by the test.
  EXPECT_TRUE(run(showChart, 40, {{1, key('5')}}).stopped);
  EXPECT_GE(count(80, 100, 100, 140, 3), 3);  // the boat's track north from (88, 143)
  for (int trap : {2, 4, 8}) EXPECT_EQ(console.trapState(trap), TrapState::Off) << trap;
  // The stopped run left the traps off; this second run opens the chart again and leaves it by a
  // key, which must arm them.
  EXPECT_TRUE(run(showChart, 5, {{1, key('X')}}).returned());
  for (int trap : {2, 4, 8}) EXPECT_EQ(console.trapState(trap), TrapState::On) << trap;
  EXPECT_EQ(state.screenState.inView, 0);
}

// "Z" with keys typed one a wait: where the boat ends and what `key` is left.
struct RelocationCase {
  const char* name;
  float alertTimer;
  const char* typed;
  float x, y, quadrant;
  // In the cases below it is empty when the move is refused and "Z" when it is carried out.
  const char* keyAfter;
};

void PrintTo(const RelocationCase& c, std::ostream* os) { *os << c.name; }

class Relocation : public Chart, public ::testing::WithParamInterface<RelocationCase> {};

TEST_P(Relocation, MovesTheBoatOnlyForThePassword) {
  const RelocationCase& c = GetParam();
  state.mission.alertTimer = c.alertTimer;
  state.screenState.key = "Z";
  const std::string typed = c.typed;
  std::size_t at = 0;
  frontend.onWait = [&] {
    // The next character goes in only when the routine waits, so `at` counts how much of the input
    // it has asked for.
    if (at < typed.size()) frontend.pressKey(key(typed[at++]));
  };
  std::optional<ScreenId> next;
  try {
    // In every case, refused or not, the way out is the exception that opens the chart again; a
    // plain return would leave `next` empty and fail.
    relocateBoat(game);
  } catch (const LeaveFor& leave) {
    next = leave.screen;
  }
  EXPECT_EQ(next, ScreenId::chart);
  EXPECT_EQ(at, typed.size());
  EXPECT_EQ(state.ownBoat.boatX, c.x);
  EXPECT_EQ(state.ownBoat.boatY, c.y);
  // Quadrants are 5000 units square, five to a row from the south-west: (12500, 10000) is column 3
  // of row 3, so 2 * 5 + 3 = 13.
  EXPECT_EQ(state.mission.quadrant, c.quadrant);
  EXPECT_EQ(state.screenState.key, c.keyAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Relocation,
    ::testing::Values(RelocationCase{"EscortsAlerted", 3, "", 7000, 5500, 7, ""},
                      RelocationCase{"WrongPassword", 0, "KWIN\r", 7000, 5500, 7, ""},
                      RelocationCase{"LowerCaseIsWrong", 0, "kwim\r", 7000, 5500, 7, ""},
                      RelocationCase{"RightPassword", 0, "KWIM\r12500,10000\r", 12500, 10000, 13, "Z"},
                      RelocationCase{"OutsideTheAreaIsKeptIn", 0, "KWIM\r30000,-5\r", 24999, 1, 5, "Z"},
                      RelocationCase{"NotANumberIsAskedAgain", 0, "KWIM\rX,1\r100,200\r", 100, 200, 1, "Z"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Chart, ThePasswordIsEchoedAsAsterisks) {
  state.chartPassword = "BRASSKEY";
  const std::string typed = "BRASSKEY\r1,1\r";
  std::size_t at = 0;
  std::string rowAfterPassword;
  frontend.onWait = [&] {
    // Read before the eighth character is pressed, while exactly seven have been typed and echoed.
    if (at == 7) rowAfterPassword = testing::rowText(console.screen(), 1);
    if (at < typed.size()) frontend.pressKey(key(typed[at++]));
  };
  EXPECT_THROW(relocateBoat(game), LeaveFor);
  EXPECT_EQ(rowAfterPassword, "PASSWORD?*******");
  EXPECT_EQ(state.ownBoat.boatX, 1);
}

}  // namespace
}  // namespace vurn
