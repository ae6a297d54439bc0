// The tour in the order it always runs: the radio message, the control room, the maps, the
// radar and the log; then the control room again, the enemy and the damage report.
#include "demo/tour.h"

#include "demo/demo.h"
#include "demo/demo_pause.h"
#include "demo/demo_state.h"
#include "demo/enemy_ships.h"
#include "demo/teletype.h"
#include "demo/tour_captions.h"
#include "demo/tour_views.h"
#include "pictures/control_room.h"
#include "state/compartments.h"

namespace vurn {

namespace {

void caption(Demo& demo, const Caption& caption, int polls) {
  showCaption(demo.console, caption);
  demoPause(demo.console, polls);
}

void clearToGraphics(Console& console) {
  console.cls();
  console.colorGraphics(8, 1);
}

}  // namespace

void showMainScreen(Demo& demo) {
  // The panel alone: no key of the game is armed and no ship is drawn in the window.
  demo.state.screenState.inView = 0;
  drawControlRoom(demo.console, demo.state);
}

void tourFirstHalf(Demo& demo) {
  caption(demo, captions::mainScreen, 10000);
  caption(demo, captions::navigation, 8000);
  showTourChart(demo);
  caption(demo, captions::chartDots, 10000);
  caption(demo, captions::closerLook, 10000);
  showTourQuadrantMap(demo);
  caption(demo, captions::quadrantMap, 10000);
  caption(demo, captions::shoals, 10000);
  caption(demo, captions::toRadar, 7000);
  runTourRadar(demo);
  caption(demo, captions::toLog, 8000);
  showTourLog(demo);
  caption(demo, captions::logOrder, 4000);
  caption(demo, captions::realShips, 8000);
  caption(demo, captions::destroyers, 8000);
  clearToGraphics(demo.console);
  demo.state.screenState.inView = 0;
  demo.tourStage = 1;
}

void tourSecondHalf(Demo& demo) {
  showCaption(demo.console, captions::backInControl);
  showEnemyShips(demo);
  caption(demo, captions::shooting, 10000);
  showCaption(demo.console, captions::depthCharges);
  dropDepthCharges(demo);
  demoPause(demo.console, 10000);
  caption(demo, captions::payAttention, 10000);
  showTourDamageReport(demo);
  caption(demo, captions::damageReport, 10000);
  demo.state.compartments.damage[Compartment::torpedoRoom] = 0;
  demo.tourStage = 0;
  clearToGraphics(demo.console);
}

void runOneTour(Demo& demo) {
  runTeletype(demo);
  demo.tourStage = 0;
  setDemoState(demo);
  showMainScreen(demo);
  tourFirstHalf(demo);
  // The second half reuses the state: the message, files and state are not read again.
  showMainScreen(demo);
  tourSecondHalf(demo);
}

void runTour(Demo& demo) {
  while (true) runOneTour(demo);
}

}  // namespace vurn
