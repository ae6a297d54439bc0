// The control room: its drawing, its keys and the loop that runs a step per pass.
#include "controlroom/main_loop.h"

#include "pictures/control_room.h"
#include "controlroom/dispatcher.h"
#include "controlroom/key_traps.h"
#include "controlroom/letter_commands.h"
#include "controlroom/panel_rules.h"
#include "sim/simulation_step.h"

namespace vurn {

namespace {

// At most one key acts per pass: up to twenty typed ahead are thrown away.
void readKey(Game& game) {
  Console& console = game.console;
  game.state.screenState.key = console.inkey();
  for (int i = 0; i < 20; ++i) console.inkey();
}

}  // namespace

void enterControlRoom(Game& game) {
  game.screen = ScreenId::controlRoom;
  drawControlRoom(game.console, game.state);
  armTraps(game);
  mainLoop(game);
}

void mainLoop(Game& game) {
  for (;;) {
    game.console.waitMs(game.console.timing().passMs);
    mainLoopPass(game);
  }
}

void mainLoopPass(Game& game) {
  ++game.passes;
  readKey(game);
  const std::string key = game.state.screenState.key;
  if (!key.empty()) {
    applyLetterCommand(game, key);
    dispatchKey(game);
  }
  applyPanelRules(game);
  simulationStep(game);
}

}  // namespace vurn
