// The game's screens, gathered from the folders that show them.
#include "programs/game_screens.h"

#include "views/chart.h"
#include "views/damage_report.h"
#include "views/quadrant_map.h"
#include "views/radar.h"

namespace vurn {

ScreenTable gameScreens() {
  ScreenTable screens;
  screens[ScreenId::radar] = showRadar;
  screens[ScreenId::damageReport] = showDamageReport;
  screens[ScreenId::chart] = showChart;
  screens[ScreenId::quadrantMap] = showQuadrantMap;
  return screens;
}

}  // namespace vurn
