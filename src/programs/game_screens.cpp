// The game's screens, gathered from the folders that show them.
#include "programs/game_screens.h"

#include "views/chart.h"
#include "views/damage_report.h"
#include "views/quadrant_map.h"
#include "views/radar.h"
#include "logbook/log_screen.h"
#include "controlroom/dispatcher.h"
#include "menus/cover_screen.h"
#include "menus/game_control_menu.h"
#include "menus/play_again.h"

namespace vurn {

ScreenTable gameScreens() {
  ScreenTable screens;
  screens[ScreenId::radar] = showRadar;
  screens[ScreenId::damageReport] = showDamageReport;
  screens[ScreenId::chart] = showChart;
  screens[ScreenId::quadrantMap] = showQuadrantMap;
  // The log hands the key that closes it to the dispatcher, which may open the next screen.
  screens[ScreenId::log] = [](Game& game) { showLog(game, dispatchKey); };
  screens[ScreenId::menu] = gameControlMenu;
  screens[ScreenId::cover] = coverScreen;
  screens[ScreenId::playAgain] = playAgain;
  return screens;
}

}  // namespace vurn
