// The control room's letter commands: diesel and electric, the four trainings of the
// periscope, and the torpedo doors.
#include "controlroom/letter_commands.h"

#include "pictures/panel_elements.h"
#include "sim/torpedoes.h"

namespace vurn {

namespace {

void engineTone(Game& game) { game.console.sound(900, 3 * game.state.settings.soundOn); }

void startDiesel(Game& game) {
  auto& engines = game.state.propulsion;
  if (engines.engineMode == 2 || engines.fuel <= 0) return;
  engines.engineMode = 2;
  engineTone(game);
  placeEngineWindow(game.console, game.state);
  engines.orderedSpeed = engines.orderedSpeed * 2;
}

void startMotors(Game& game) {
  auto& engines = game.state.propulsion;
  if (engines.engineMode == 1 || engines.battery <= 0) return;
  engines.engineMode = 1;
  engineTone(game);
  placeEngineWindow(game.console, game.state);
  engines.orderedSpeed = engines.orderedSpeed * 0.5f;
}

void train(Game& game, Training training) {
  game.console.sound(2500, game.state.settings.soundOn);
  trainPeriscope(game.state.screenState, training);
  placeScopeArrow(game.console, game.state);
  // Forces the next step to redraw the view in the new direction.
  game.state.screenState.sceneStamp = 10000;
}

}  // namespace

void applyLetterCommand(Game& game, const std::string& key) {
  // Capitals only: the keyboard is held in Caps Lock, and a lower-case letter does nothing.
  if (key == "D") startDiesel(game);
  else if (key == "E") startMotors(game);
  else if (key == "F") train(game, Training::forward);
  else if (key == "P") train(game, Training::port);
  else if (key == "A") train(game, Training::aft);
  else if (key == "S") train(game, Training::starboard);
  else if (key == "T") toggleDoors(game);
}

}  // namespace vurn
