// The game's other screens in the tour: chart, quadrant map, radar, captain's log and damage
// report, each drawn by the game's own picture of it.
#include "demo/tour_views.h"

#include "demo/demo.h"
#include "demo/demo_pause.h"
#include "shell/game_state.h"

namespace vurn {

// Waiting on the chart's picture from the views.
void showTourChart(Demo& demo) { demo.state.screenState.inView = 1; }

// Waiting on the quadrant map's picture from the views.
void showTourQuadrantMap(Demo& demo) { demo.state.screenState.inView = 1; }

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
  // Waiting on the radar's picture from the views: the scope, readouts and sweep.
  demo.radarPasses = 0;
  for (int n = 0; n < 10; ++n) console.inkey();
  while (true) {
    const bool key = demoPause(console, radarPassPolls(console));
    demo.radarPasses = demo.radarPasses + 1;
    turnSweep(demo.state.screenState);
    if (demo.radarPasses > 22 || key) return;
  }
}

// Waiting on the captain's log picture from the records.
void showTourLog(Demo& demo) { demoPause(demo.console, 4000); }

// Waiting on the damage report's picture from the views.
void showTourDamageReport(Demo& demo) {
  demo.console.cls();
  demo.console.colorGraphics(8, 1);
  demo.state.screenState.inView = 1;
  demoPause(demo.console, 9000);
}

}  // namespace vurn
