// The demonstration's boat: where it lies and what its panel shows, the same on every tour.
#include "demo/demo_state.h"

#include "demo/demo.h"
#include "world/world_tables.h"

namespace vurn {

void setDemoState(Demo& demo) {
  GameState& state = demo.state;
  loadQuadrantTable(demo.console, state.tables);
  // Only these fields are set; every other one the screens read stays 0 from the start of
  // the run (the radar's sweep goes on turning from one tour to the next).
  auto& boat = state.ownBoat;
  auto& screen = state.screenState;
  screen.horizonRow = 79;
  boat.boatX = 21000;  // quadrant 5, its south-east corner
  boat.boatY = 4100;
  state.mission.quadX = 1000;
  state.mission.quadY = 4100;
  screen.depthNeedleX = 36;
  screen.depthNeedleY = 114;
  screen.speedNeedleX = 103;
  screen.speedNeedleY = 114;
  screen.headingNeedleX = 170;
  screen.headingNeedleY = 114;
  state.propulsion.engineMode = 2;
  state.propulsion.fuel = 36040;
  state.propulsion.battery = 1000;
  boat.heading = 1.507f;
  boat.periscope = -1;
  boat.oxygen = 1426;
  state.armament.torpedoes = 24;
  screen.scopeSide = 1;
  screen.fovHigh1 = 0.7854f;
  screen.fovLow1 = -0.1f;
  screen.fovHigh2 = 6.3f;
  screen.fovLow2 = 5.4978f;
  state.settings.timeOfDay = 1;
  refreshQuadrant(state);
}

}  // namespace vurn
