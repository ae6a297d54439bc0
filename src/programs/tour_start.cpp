// The tour started on a front end.
#include "programs/tour_start.h"

#include "console/console.h"
#include "launch/run_support.h"
#include "state/game_state.h"

namespace vurn {

void runTourOn(Frontend& frontend, const DemoSettings& settings) {
  Console console(frontend, demoTiming());
  applyDemoFiles(console, settings);
  setClockFromTheMachine(console);
  GameState state;
  Demo demo(console, state);
  demo.gameOptions = settings.gameOptions;
  runDemo(demo);
}

}  // namespace vurn
