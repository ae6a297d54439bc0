// Start-up of the program and of every game, in the order the game always ran it.
#include "controlroom/start_up.h"

#include "console/numbers.h"
#include "world/mission_data.h"
#include "controlroom/radio_room.h"
#include "controlroom/letter_commands.h"
#include "pictures/sprite_capture.h"
#include "sim/own_boat.h"

namespace vurn {

void setUpConsole(Console& console) {
  // The letter keys give capitals and the keypad's centre gives "5": the console's keyboard
  // already delivers them so; only the screens remain to select.
  console.screenMode(ScreenMode::Graphics320);
  console.screenMode(ScreenMode::Text40);
  console.cursorVisible(true);
  console.cursorScanLines(6, 7);
}

void setStartValues(GameState& state) {
  auto& boat = state.ownBoat;
  auto& engines = state.propulsion;
  auto& screen = state.screenState;
  auto& settings = state.settings;
  engines.orderedSpeed = 0;
  boat.turnRate = 0;
  boat.rudder = 0;
  engines.engineMode = 2;
  engines.fuel = 36040;
  engines.battery = 1000;
  boat.depth = 0;
  boat.speed = 0;
  boat.heading = 1.507f;  // shown as course 4
  boat.periscope = -1;
  boat.oxygen = 1426;
  state.armament.torpedoes = 24;
  state.mission.alertTimer = 0;
  trainPeriscope(screen, Training::forward);
  settings.timeOfDay = 1;
  settings.mapBackground = 0;
  settings.pcJunior = 0;
}

namespace {

void placeBoat(Game& game) {
  Console& console = game.console;
  auto& boat = game.state.ownBoat;
  auto& screen = game.state.screenState;
  screen.horizonRow = 79;
  // Always inside quadrant 7.
  boat.boatX = floorOf(console.rnd() * 4862) + 5000;
  boat.boatY = floorOf(console.rnd() * 1061) + 5000;
  screen.depthNeedleX = 36;
  screen.depthNeedleY = 114;
  screen.speedNeedleX = 103;
  screen.speedNeedleY = 114;
  screen.headingNeedleX = 170;
  screen.headingNeedleY = 114;
}

}  // namespace

void startGame(Game& game) {
  Console& console = game.console;
  GameState& state = game.state;
  game.screen = ScreenId::radioRoom;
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
