// The top of the game: start-up, then whichever screen was left for, for ever.
#include "game/screen_loop.h"

#include <stdexcept>
#include <string>

#include "controlroom/dispatcher.h"
#include "controlroom/main_loop.h"
#include "controlroom/start_up.h"

namespace vurn {

namespace {

// A screen the game cannot show is a fault of the program, never a blank screen.
[[noreturn]] void noSuchScreen(ScreenId id, const char* why) {
  throw std::logic_error(std::string("the screen \"") + screenName(id) + "\" " + why);
}

void show(Game& game, const ScreenTable& screens, ScreenId id) {
  game.screen = id;
  if (id == ScreenId::controlRoom) {
    if (game.console.screen().mode() != ScreenMode::Graphics320) {
      game.console.screenMode(ScreenMode::Graphics320);
    }
    enterControlRoom(game);
    return;
  }
  auto found = screens.find(id);
  if (found == screens.end()) noSuchScreen(id, "is not one the game can leave for");
  found->second(game);
}

}  // namespace

void checkScreenTable(const ScreenTable& screens) {
  for (ScreenId id : screensLeftFor) {
    if (screens.count(id) == 0) noSuchScreen(id, "is missing from the screen table");
  }
}

void runGame(Game& game, const ScreenTable& screens) {
  checkScreenTable(screens);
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
