// The loaders of a mission: the ships, routes and goals of its course file, read item by
// item in the order the file is written, so line layout never matters.
#include "world/mission_data.h"

#include "state/ship_classes.h"
#include "world/world_tables.h"

namespace vurn {

void loadSilhouettes(Game& game) { loadSilhouettes(game.console, game.state.tables); }

void loadQuadrantTable(Game& game) { loadQuadrantTable(game.console, game.state.tables); }

void loadCourse(Game& game, const std::string& ordersCode) {
  SequentialFile file = game.console.openInput("COUR  " + ordersCode);
  auto& ships = game.state.shipTable;
  auto& route = game.state.tables.route;
  // The file lists the ships from the subtender on.
  for (int k = ShipSlot::tender; k <= ShipSlot::lastShip; ++k) ships.shipType[k] = file.readNumber();
  for (int k = ShipSlot::tender; k <= ShipSlot::lastShip; ++k) {
    ships.shipX[k] = file.readNumber();
    ships.shipGoalX[k] = ships.shipX[k];
  }
  // Goal on the start and leg 0: the first step of the ships puts each on its leg 1.
  for (int k = ShipSlot::tender; k <= ShipSlot::lastShip; ++k) {
    ships.shipY[k] = file.readNumber();
    ships.shipGoalY[k] = ships.shipY[k];
    ships.shipLeg[k] = 0;
  }
  for (int leg = 1; leg <= lastLeg; ++leg)
    for (int part = 1; part <= 3; ++part)
      for (int k = ShipSlot::tender; k <= ShipSlot::lastShip; ++k) {
        route[k][leg][part] = file.readNumber();
      }
  auto& mission = game.state.mission;
  mission.contactQuadrant = file.readNumber();
  mission.contactTimeOfDay = file.readNumber();
  mission.convoyLastShip = file.readNumber();
}

}  // namespace vurn
