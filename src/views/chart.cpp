// The chart's loop and the hidden relocation of the boat.
#include "views/chart.h"

#include <algorithm>

#include "controlroom/dispatcher.h"
#include "controlroom/key_traps.h"
#include "sim/own_boat.h"
#include "sim/simulation_step.h"
#include "pictures/chart_picture.h"
#include "views/view_passes.h"

namespace vurn {

namespace {

// The dots of one pass where the boat and, at low difficulty, the ships now are.
void plotPass(Game& game) {
  GameState& state = game.state;
  plotBoatOnChart(game.console, state);
  if (state.screenState.key == "5") steadyBoat(state);
  plotShipsOnChart(game.console, state);
}

// The typed coordinates, brought inside the patrol area before the quadrant is looked up,
// which knows only quadrants 1 to 20.
void placeBoat(GameState& state, float x, float y) {
  state.ownBoat.boatX = std::clamp(x, 1.0f, 24999.0f);
  state.ownBoat.boatY = std::clamp(y, 1.0f, 19999.0f);
  refreshQuadrant(state);
}

}  // namespace

void showChart(Game& game) {
  Console& console = game.console;
  GameState& state = game.state;
  turnTrapsOff(console, periscopeAndFiringTraps);
  state.screenState.inView = 1;
  drawChart(console, state.settings.mapBackground);
  for (;;) {
    plotPass(game);
    console.pauseTurns(100);
    simulationStep(game);
    viewPassPause(game);
    state.screenState.key = console.inkey();
    const std::string& key = state.screenState.key;
    if (key.empty() || key == "5") continue;
    dispatchKey(game);
    if (key == "Z") relocateBoat(game);
    break;
  }
  turnTrapsOn(console, periscopeAndFiringTraps);
  handBackToControlRoom(game);
}

void relocateBoat(Game& game) {
  Console& console = game.console;
  GameState& state = game.state;
  std::string& key = state.screenState.key;
  if (state.mission.alertTimer != 0) {
    key.clear();
    leaveFor(ScreenId::chart);
  }
  console.locate(1, 1);
  // The password is echoed as asterisks, never in the clear.
  if (console.inputHidden("PASSWORD?", false) != state.chartPassword) {
    key.clear();
    leaveFor(ScreenId::chart);
  }
  console.locate(1, 1);
  const auto typed = console.input("ENTER NEW SUB COORDINATES (X,Y):", false, {InputKind::Number, InputKind::Number});
  placeBoat(state, std::get<float>(typed[0]), std::get<float>(typed[1]));
  leaveFor(ScreenId::chart);
}

}  // namespace vurn
