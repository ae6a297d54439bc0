// Each view as the player sees it, pixel for pixel against pictures a person has looked
// at, drawn from a fixed state by the pictures the demonstration shares.
// VURN_REGENERATE_GOLDEN=1 writes the pictures afresh instead (look at them before
// committing them).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "golden.h"
#include "view_fixture.h"
#include "views/chart_picture.h"
#include "views/damage_picture.h"
#include "views/quadrant_picture.h"
#include "views/radar_picture.h"

namespace vurn {
namespace {

class GoldenView : public ViewFixture {
 protected:
  std::string compare(const std::string& name) {
    const std::string out = std::string(VURN_TEST_OUTPUT) + "/views";
    std::filesystem::create_directories(out);
    return compareWithGolden(console.screen(), std::string(VURN_GOLDEN_DIR) + "/" + name + ".png",
                             out + "/" + name + ".png");
  }

  // Ships 3..8 along a line out to the north-east, ship k at `range`; the boat's own
  // objects as the survey would leave them.
  void spreadShips(float range) {
    auto& ships = state.shipTable;
    for (int k = 2; k <= 8; ++k) {
      ships.shipRange[k] = range + 90.0f * k;
      ships.shipRelBearing[k] = 0.5f + 0.7f * k;
    }
  }
};

TEST_F(GoldenView, RadarWithAnIslandAndShipsAfterTwelvePasses) {
  state.ownBoat.heading = 1.507f;
  state.ownBoat.speed = 12;
  state.ownBoat.depth = 30;
  state.armament.torpedoes = 18;
  state.screenState.sweepAngle = 4.0f;
  state.screenState.sweepEndX = 211;
  state.screenState.sweepEndY = 100;
  drawRadarScreen(console, state);
  for (int pass = 0; pass < 12; ++pass) {
    state.shipTable.shipRange[1] = 700 - 20.0f * pass;
    state.shipTable.shipRelBearing[1] = 0.6f;
    spreadShips(400 + 15.0f * pass);
    drawSweep(console, state);
    plotContacts(console, state);
    printRadarReadouts(console, state);
    turnSweep(state);
  }
  EXPECT_EQ(compare("radar"), "");
}

TEST_F(GoldenView, DamageReportWithNothingDamaged) {
  drawDamageReport(console, state);
  EXPECT_EQ(compare("damage_report_sound"), "");
}

TEST_F(GoldenView, DamageReportWithEverythingDamaged) {
  state.compartments.damage.fill(1);
  drawDamageReport(console, state);
  EXPECT_EQ(compare("damage_report_all"), "");
}

// The boat's track north-east from its start and the ships' tracks across the area.
void drawChartWithTracks(Console& console, GameState& state) {
  drawChart(console, state.settings.mapBackground);
  for (int pass = 0; pass < 60; ++pass) {
    state.ownBoat.boatX = 7500 + 40.0f * pass;
    state.ownBoat.boatY = 5500 + 30.0f * pass;
    for (int k = 2; k <= 8; ++k) {
      state.shipTable.shipX[k] = 2500.0f * k + 35.0f * pass;
      state.shipTable.shipY[k] = 17000 - 1800.0f * k + 20.0f * k * pass;
    }
    plotBoatOnChart(console, state);
    plotShipsOnChart(console, state);
  }
}

TEST_F(GoldenView, ChartOnTheCyanSea) {
  state.settings.pcJunior = 1;
  drawChartWithTracks(console, state);
  EXPECT_EQ(compare("chart_background0"), "");
}

TEST_F(GoldenView, ChartOnTheBlackSea) {
  state.settings.mapBackground = 1;
  drawChartWithTracks(console, state);
  EXPECT_EQ(compare("chart_background1"), "");
}

TEST_F(GoldenView, QuadrantMapOfQuadrantFive) {
  state.ownBoat.boatX = 20500;
  state.ownBoat.boatY = 1500;
  refreshQuadrant(state);
  drawQuadrantFrame(console, 0);
  drawQuadrantIsland(console, state);
  for (int pass = 0; pass < 60; ++pass) {
    state.mission.quadX = 500 + 25.0f * pass;
    state.mission.quadY = 1500 - 10.0f * pass;
    state.shipTable.shipX[3] = 23500 - 30.0f * pass;
    state.shipTable.shipY[3] = 4000 - 20.0f * pass;
    plotBoatOnMap(console, state);
    plotShipsOnMap(console, state);
  }
  EXPECT_EQ(compare("quadrant_map_5"), "");
}

}  // namespace
}  // namespace vurn
