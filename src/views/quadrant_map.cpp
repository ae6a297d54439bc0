// The quadrant map's loop: dots, a step, a fresh map in a new quadrant, and the keys.
#include "views/quadrant_map.h"

#include "controlroom/dispatcher.h"
#include "controlroom/key_traps.h"
#include "sim/simulation_step.h"
#include "pictures/quadrant_picture.h"
#include "views/view_passes.h"

namespace vurn {

namespace {

// The dots and the step of one pass; leaves for a fresh map when the boat has crossed
// into another quadrant.
void plotAndStep(Game& game) {
  GameState& state = game.state;
  plotBoatOnMap(game.console, state);
  if (state.screenState.key == "5") steadyBoat(state);
  plotShipsOnMap(game.console, state);
  const float shown = state.mission.quadrant;
  simulationStep(game);
  if (state.mission.quadrant != shown) leaveFor(ScreenId::quadrantMap);
}

}  // namespace

void showQuadrantMap(Game& game) {
  Console& console = game.console;
  GameState& state = game.state;
  drawQuadrantFrame(console, state.settings.mapBackground);
  turnTrapsOff(console, periscopeAndFiringTraps);
  state.screenState.inView = 1;
  // quirk: a quadrant without an island starts at the key poll, so its first
  // pass plots nothing and runs no step.
  bool firstPass = !drawQuadrantIsland(console, state);
  for (;;) {
    if (!firstPass) plotAndStep(game);
    firstPass = false;
    viewPassPause(game);
    state.screenState.key = console.inkey();
    const std::string& key = state.screenState.key;
    if (key.empty() || key == "5") continue;
    dispatchKey(game);
    break;
  }
  turnTrapsOn(console, periscopeAndFiringTraps);
  handBackToControlRoom(game);
}

}  // namespace vurn
