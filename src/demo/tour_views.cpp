// The game's other screens in the tour: chart, quadrant map, radar, captain's log and damage
// report, each drawn by the game's own picture of it.
#include "demo/tour_views.h"

#include "demo/demo.h"
#include "demo/demo_pause.h"
#include "state/game_state.h"
#include "pictures/chart_picture.h"
#include "pictures/damage_picture.h"
#include "pictures/quadrant_picture.h"
#include "pictures/radar_picture.h"

namespace vurn {

void showTourChart(Demo& demo) {
  Console& console = demo.console;
  // F2 keeps its trap here, unlike in the game: the title offers it for the whole run, and
  // the chart's own keys are not armed in the tour.
  demo.state.screenState.inView = 1;
  drawChart(console, 0);
  plotBoatOnChart(console, demo.state);
  // The subtender's dot where it lies in quadrant 7, in the boat's colour; no ship is shown.
  console.pset(94, 124, 0);
}

void showTourQuadrantMap(Demo& demo) {
  Console& console = demo.console;
  drawQuadrantFrame(console, 0);
  demo.state.screenState.inView = 1;
  drawQuadrantIsland(console, demo.state);
  plotBoatOnMap(console, demo.state);
}

namespace {

// Each pass ends with one key poll, which lasts as long as a pass of the game's radar, so
// the sweep turns at the game's speed.
int radarPassPolls(const Console& console) {
  return static_cast<int>(console.timing().passMs / console.timing().waitPollMs);
}

void turnSweep(ScreenState& screen) {
  screen.sweepAngle = screen.sweepAngle + 0.2f;
  if (screen.sweepAngle > 6.28f) screen.sweepAngle = 0;
}

}  // namespace

void runTourRadar(Demo& demo) {
  Console& console = demo.console;
  auto& screen = demo.state.screenState;
  screen.sweepEndX = 211;
  screen.sweepEndY = 100;
  screen.inView = 1;
  drawRadarScreen(console, demo.state);
  demo.radarPasses = 0;
  for (int n = 0; n < 10; ++n) console.inkey();
  while (true) {
    // The boat lies on the surface, so the sweep is drawn on every pass; no contact is
    // plotted and no time runs.
    drawSweep(console, demo.state);
    printRadarReadouts(console, demo.state);
    const bool key = demoPause(console, radarPassPolls(console));
    demo.radarPasses = demo.radarPasses + 1;
    turnSweep(demo.state.screenState);
    if (demo.radarPasses > 22 || key) return;
  }
}

void showTourDamageReport(Demo& demo) {
  // The speaker is not silenced and no trap is changed, unlike in the game.
  demo.state.screenState.inView = 1;
  drawDamageReport(demo.console, demo.state);
  demoPause(demo.console, 9000);
}

}  // namespace vurn
