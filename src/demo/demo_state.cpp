// The demonstration's boat: where it lies and what its panel shows, the same on every tour.
#include "demo/demo_state.h"

#include "demo/demo.h"
#include "state/start_values.h"
#include "world/world_tables.h"

namespace vurn {

void setDemoState(Demo& demo) {
  GameState& state = demo.state;
  loadQuadrantTable(demo.console, state.tables);
  // A game's start values, but for where the boat lies; every other field the screens read
  // stays 0 from the start of the run (the radar's sweep goes on turning from one tour to
  // the next).
  setStartValues(state);
  state.ownBoat.boatX = 21000;  // quadrant 5, its south-east corner
  state.ownBoat.boatY = 4100;
  state.mission.quadX = 1000;
  state.mission.quadY = 4100;
  refreshQuadrant(state);
}

}  // namespace vurn
