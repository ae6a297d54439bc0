// The game's screens, gathered from the folders that show them.
#include "programs/game_screens.h"

#include "records/log_screen.h"
#include "shell/dispatcher.h"

namespace vurn {

ScreenTable gameScreens() {
  ScreenTable screens;
  // The log hands the key that closes it to the dispatcher, which may open the next screen.
  screens[ScreenId::log] = [](Game& game) { showLog(game, dispatchKey); };
  return screens;
}

}  // namespace vurn
