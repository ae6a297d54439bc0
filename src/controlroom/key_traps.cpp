// The handlers of the fourteen trapped keys and their binding.
#include "controlroom/key_traps.h"

#include "console/numbers.h"
#include "state/compartments.h"
#include "state/kept_whole.h"
#include "pictures/periscope_view.h"
#include "sim/torpedoes.h"

namespace vurn {

namespace {

// A question is printed over the screen it was asked on, which stays in view beneath it.
ScreenId screenInView(const Game& game) {
  return game.screen == ScreenId::exitQuestion ? game.questionOver : game.screen;
}

// The view window is drawn only where there are graphics to draw it on; on a text screen
// (the cover screen) the periscope still moves and the control room shows it when drawn.
bool viewWindowDrawable(const Game& game) { return !game.console.screen().isText(); }

float engineRoomFactor(const GameState& state) {
  return 1 - 0.5f * state.compartments.damage[Compartment::engineRoom];
}

void periscopeTone(Game& game) { game.console.sound(2500, 3 * game.state.settings.soundOn); }

// F8 draws the tube and the count on the panel: on the radio room and the log, and on a
// text screen (the cover screen), it does nothing.
void fire(Game& game) {
  if (controlRoomDrawingsHaveNoPlace(game) || !viewWindowDrawable(game)) return;
  fireTorpedo(game);
}

void rise(GameState& state) {
  if (state.ownBoat.depth > 0) state.ownBoat.diveRate = -1;
}

}  // namespace

bool controlRoomDrawingsHaveNoPlace(const Game& game) {
  const ScreenId shown = screenInView(game);
  return shown == ScreenId::radioRoom || shown == ScreenId::log;
}

void turnTrapsOff(Console& console, std::initializer_list<int> traps) {
  for (int trap : traps) console.keyTrap(trap, TrapState::Off);
}

void turnTrapsOn(Console& console, std::initializer_list<int> traps) {
  for (int trap : traps) console.keyTrap(trap, TrapState::On);
}

void orderSpeed(GameState& state, float knots) {
  state.propulsion.orderedSpeed =
      (knots - state.armament.doorsOpen) * engineRoomFactor(state) * state.propulsion.engineMode;
}

void orderAstern(GameState& state) {
  state.propulsion.orderedSpeed = -asternKnots * engineRoomFactor(state) * state.propulsion.engineMode;
}

void raisePeriscope(Game& game) {
  auto& boat = game.state.ownBoat;
  if (controlRoomDrawingsHaveNoPlace(game) || boat.depth > periscopeDepth || boat.periscope == 1) return;
  boat.periscope = 1;
  if (!viewWindowDrawable(game)) {
    // nothing to draw on: the control room shows the raised periscope when it is drawn
  } else if (boat.depth > 20) {
    viewComesUp(game.console, game.state);
  } else {
    game.state.screenState.horizonRow = 79;
    drawPeriscopeView(game.console, game.state);
  }
  periscopeTone(game);
}

void lowerPeriscope(Game& game) {
  auto& boat = game.state.ownBoat;
  if (controlRoomDrawingsHaveNoPlace(game) || boat.depth > periscopeDepth || boat.periscope == -1) return;
  boat.periscope = -1;
  if (!viewWindowDrawable(game)) {
    // nothing to draw on: the control room shows the lowered periscope when it is drawn
  } else if (boat.depth > 20) {
    viewGoesUnder(game.console, game.state);
  } else {
    game.state.screenState.horizonRow = 79 - 4 * boat.depth;
    drawPeriscopeView(game.console, game.state);
  }
  periscopeTone(game);
}

void armTraps(Game& game) {
  Console& console = game.console;
  GameState& state = game.state;
  console.onKey(1, [&state] { orderSpeed(state, f1Knots); });
  console.onKey(2, [&game] { raisePeriscope(game); });
  console.onKey(3, [&state] { orderSpeed(state, f3Knots); });
  console.onKey(4, [&game] { lowerPeriscope(game); });
  console.onKey(5, [&state] { orderSpeed(state, f5Knots); });
  console.onKey(radarTrap, [&game] {
    // The radar takes over: whatever was interrupted is dropped.
    game.state.screenState.inView = 1;
    leaveFor(ScreenId::radar);
  });
  console.onKey(7, [&state] { orderSpeed(state, f7Knots); });
  console.onKey(8, [&game] { fire(game); });
  console.onKey(9, [&state] { state.propulsion.orderedSpeed = 0; });
  console.onKey(10, [&state] { orderAstern(state); });
  console.onKey(11, [&state] { rise(state); });
  console.onKey(12, [&state] { state.ownBoat.rudder = 0.005f; });
  console.onKey(13, [&state] { state.ownBoat.rudder = -0.005f; });
  console.onKey(14, [&state] { state.ownBoat.diveRate = 1; });
  console.keyTrap(0, TrapState::On);
}

}  // namespace vurn
