// The radar's loop: sweep and contacts while the boat is at 45 feet or less, readouts, a
// step, and the keys "R", "5" and any other.
#include "views/radar.h"

#include "controlroom/dispatcher.h"
#include "controlroom/key_traps.h"
#include "sim/simulation_step.h"
#include "pictures/radar_picture.h"
#include "views/view_passes.h"

namespace vurn {

namespace {

// The antenna works only at 45 feet or less; deeper the scope stands still.
bool antennaAboveWater(const GameState& state) { return state.ownBoat.depth <= radarDepth; }

void openRadar(Game& game) {
  Console& console = game.console;
  // The speed, rudder and dive keys stay as they were; they only change orders.
  turnTrapsOff(console, {2, 4, 6, 8});
  auto& screen = game.state.screenState;
  screen.sweepEndX = 211;
  screen.sweepEndY = 100;
  screen.inView = 1;
  drawRadarScreen(console, game.state);
}

// Handles the key of a pass; returns false when the radar is left for the control room.
bool answerKey(Game& game) {
  GameState& state = game.state;
  const std::string& key = state.screenState.key;
  if (key.empty()) return true;
  if (key == "R") {
    clearScope(game.console);
    return true;
  }
  if (key == "5") {
    steadyBoat(state);
    return true;
  }
  turnTrapsOn(game.console, {6});
  dispatchKeySkippingR(game);
  return key.empty();
}

}  // namespace

void showRadar(Game& game) {
  Console& console = game.console;
  GameState& state = game.state;
  openRadar(game);
  do {
    if (antennaAboveWater(state)) {
      drawSweep(console, state);
      plotContacts(console, state);
    }
    printRadarReadouts(console, state);
    simulationStep(game);
    turnSweep(state);
    viewPassPause(game);
    state.screenState.key = console.inkey();
  } while (answerKey(game));
  handBackToControlRoom(game);
}

}  // namespace vurn
