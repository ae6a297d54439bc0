// Start-up of the program and of every game, in the order the game always ran it.
#include "controlroom/start_up.h"

#include "console/numbers.h"
#include "world/mission_data.h"
#include "controlroom/radio_room.h"
#include "pictures/sprite_capture.h"
#include "sim/own_boat.h"
#include "state/start_values.h"

namespace vurn {

void setUpConsole(Console& console) {
  // The letter keys give capitals and the keypad's centre gives "5": the console's keyboard
  // already delivers them so; only the screens remain to select.
  console.screenMode(ScreenMode::Graphics320);
  console.screenMode(ScreenMode::Text40);
  console.cursorVisible(true);
  console.cursorScanLines(6, 7);
}

namespace {

void placeBoat(Game& game) {
  Console& console = game.console;
  auto& boat = game.state.ownBoat;
  // Always inside quadrant 7.
  boat.boatX = floorOf(console.rnd() * 4862) + 5000;
  boat.boatY = floorOf(console.rnd() * 1061) + 5000;
}

}  // namespace

void startGame(Game& game) {
  Console& console = game.console;
  GameState& state = game.state;
  game.screen = ScreenId::radioRoom;
  game.aground = false;
  console.randomize(game.seed ? *game.seed : console.clockSecond());
  state.settings.soundOn = 1;
  console.screenMode(ScreenMode::Graphics320);
  console.colorGraphics(8, 1);
  captureSprites(console, state.sprites);
  loadSilhouettes(game);
  radioRoom(game);
  loadQuadrantTable(game);
  placeBoat(game);
  refreshQuadrant(state);
  setStartValues(state);
  leaveFor(ScreenId::controlRoom);
}

}  // namespace vurn
