// The game's screens, gathered from the folders that show them.
#include "programs/game_screens.h"

#include "menus/cover_screen.h"
#include "menus/game_control_menu.h"
#include "menus/play_again.h"

namespace vurn {

ScreenTable gameScreens() {
  ScreenTable screens;
  screens[ScreenId::menu] = gameControlMenu;
  screens[ScreenId::cover] = coverScreen;
  screens[ScreenId::playAgain] = playAgain;
  return screens;
}

}  // namespace vurn
