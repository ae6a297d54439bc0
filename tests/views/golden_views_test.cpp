// Each view as the player sees it, pixel for pixel against pictures a person has looked
// at, drawn from a fixed state by the pictures the demonstration shares; one table of
// cases. VURN_REGENERATE_GOLDEN=1 writes the pictures afresh instead (look at them before
// committing them).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "golden.h"
#include "view_fixture.h"
#include "pictures/chart_picture.h"
#include "pictures/damage_picture.h"
#include "pictures/quadrant_picture.h"
#include "pictures/radar_picture.h"

namespace vurn {
namespace {

// Twelve radar passes: the island closing in ahead to port, ships 2..8 drifting outward.
void radarAfterTwelvePasses(Console& console, GameState& state) {
  state.ownBoat.heading = 1.507f;
  state.ownBoat.speed = 12;
  state.ownBoat.depth = 30;
  state.armament.torpedoes = 18;
  state.screenState.sweepAngle = 4.0f;
  state.screenState.sweepEndX = 211;
  state.screenState.sweepEndY = 100;
  drawRadarScreen(console, state);
  auto& ships = state.shipTable;
  for (int pass = 0; pass < 12; ++pass) {
    ships.shipRange[1] = 700 - 20.0f * pass;
    ships.shipRelBearing[1] = 0.6f;
    for (int k = 2; k <= 8; ++k) {
      ships.shipRange[k] = 400 + 15.0f * pass + 90.0f * k;
      ships.shipRelBearing[k] = 0.5f + 0.7f * k;
    }
    drawSweep(console, state);
    plotContacts(console, state);
    printRadarReadouts(console, state);
    turnSweep(state);
  }
}

void damageReportSound(Console& console, GameState& state) { drawDamageReport(console, state); }

void damageReportAll(Console& console, GameState& state) {
  state.compartments.damage.fill(1);
  drawDamageReport(console, state);
}

// The boat's track north-east from its start and the ships' tracks across the area.
void chartWithTracks(Console& console, GameState& state) {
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

void chartOnCyanSea(Console& console, GameState& state) {
  state.settings.pcJunior = 1;
  chartWithTracks(console, state);
}

void chartOnBlackSea(Console& console, GameState& state) {
  state.settings.mapBackground = 1;
  chartWithTracks(console, state);
}

// Quadrant 5 with its island and extra figure, the boat's track and a ship's.
void quadrantMapFive(Console& console, GameState& state) {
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
}

struct GoldenCase {
  const char* name;
  void (*draw)(Console&, GameState&);
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenView : public ViewFixture, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenView, MatchesThePictureLookedAt) {
  GetParam().draw(console, state);
  const std::string out = std::string(VURN_TEST_OUTPUT) + "/views";
  std::filesystem::create_directories(out);
  const std::string file = std::string("/") + GetParam().name + ".png";
  EXPECT_EQ(compareWithGolden(console.screen(), VURN_GOLDEN_DIR + file, out + file), "");
}

INSTANTIATE_TEST_SUITE_P(Views, GoldenView,
                         ::testing::Values(GoldenCase{"radar", radarAfterTwelvePasses},
                                           GoldenCase{"damage_report_sound", damageReportSound},
                                           GoldenCase{"damage_report_all", damageReportAll},
                                           GoldenCase{"chart_background0", chartOnCyanSea},
                                           GoldenCase{"chart_background1", chartOnBlackSea},
                                           GoldenCase{"quadrant_map_5", quadrantMapFive}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vurn
