// The game's screens, gathered from the folders that show them.
#include "programs/game_screens.h"

namespace vurn {

ScreenTable gameScreens() {
  ScreenTable screens;
  return screens;
}

}  // namespace vurn
