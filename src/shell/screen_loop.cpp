// The top of the game: start-up, then whichever screen was left for, for ever.
#include "shell/screen_loop.h"

#include "shell/dispatcher.h"
#include "shell/main_loop.h"
#include "shell/start_up.h"

namespace vurn {

namespace {

// Until a screen is built, its key leads straight back to a freshly drawn control room.
void standIn(Game& game) {
  Console& console = game.console;
  if (console.screen().mode() != ScreenMode::Graphics320) {
    console.screenMode(ScreenMode::Graphics320);
  }
  console.cls();
}

void show(Game& game, const ScreenTable& screens, ScreenId id) {
  game.screen = id;
  if (id == ScreenId::controlRoom) {
    if (game.console.screen().mode() != ScreenMode::Graphics320) {
      game.console.screenMode(ScreenMode::Graphics320);
    }
    enterControlRoom(game);
  }
  auto found = screens.find(id);
  // A game without the play-again question ends when it is over.
  if (found == screens.end() && id == ScreenId::playAgain) endProgram(game);
  if (found == screens.end()) {
    standIn(game);
  } else {
    found->second(game);
  }
}

}  // namespace

void runGame(Game& game, const ScreenTable& screens) {
  setUpConsole(game.console);
  ScreenId next = ScreenId::controlRoom;
  try {
    startGame(game);
  } catch (const LeaveFor& leave) {
    next = leave.screen;
  }
  for (;;) {
    try {
      show(game, screens, next);
      next = ScreenId::controlRoom;
    } catch (const LeaveFor& leave) {
      next = leave.screen;
    }
  }
}

}  // namespace vurn
