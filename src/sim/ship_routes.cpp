// Ships following their routes from waypoint to waypoint.
#include "sim/ship_routes.h"

#include <cmath>
#include <string>

#include "console/console.h"
#include "console/numbers.h"
#include "state/game_state.h"
#include "state/ship_classes.h"
#include "sim/angles.h"

namespace vurn {

namespace {

// Takes leg `leg` of ship k's route: its waypoint as the goal, its speed plus the difficulty.
void takeLeg(GameState& state, int k, float leg) {
  const int index = cint(leg);
  if (index < 0 || index > 8) {
    throw ConsoleError("Route leg " + std::to_string(index) + " of ship " + std::to_string(k) +
                       " out of range 0..8");
  }
  const auto& waypoint = state.tables.route[k][index];
  auto& ships = state.shipTable;
  ships.shipGoalX[k] = waypoint[1];
  ships.shipGoalY[k] = waypoint[2];
  ships.shipSpeed[k] = waypoint[3] + state.settings.difficulty;
}

void endOfRoute(GameState& state, int k) {
  auto& ships = state.shipTable;
  if (k == ShipSlot::tender || isClass(ships.shipType[k], ShipClass::patrolCraft)) {
    ships.shipLeg[k] = 1;
    takeLeg(state, k, 1);
  } else {
    ships.shipSpeed[k] = 0;
  }
}

}  // namespace

bool followRoute(GameState& state, int k) {
  auto& ships = state.shipTable;
  const float gx = ships.shipGoalX[k] - ships.shipX[k];
  const float gy = ships.shipGoalY[k] - ships.shipY[k];
  if (std::fabs(gx) > 20 || std::fabs(gy) > 20 || ships.shipLeg[k] > lastLeg) return false;
  ships.shipLeg[k] = ships.shipLeg[k] + 1;
  // quirk: a ship west of x = 0 at the end of its route takes the empty leg 8.
  if (ships.shipLeg[k] > lastLeg && ships.shipX[k] > 0) {
    endOfRoute(state, k);
  } else {
    takeLeg(state, k, ships.shipLeg[k]);
  }
  ships.shipCourse[k] =
      directionOf(ships.shipGoalX[k] - ships.shipX[k], ships.shipGoalY[k] - ships.shipY[k]);
  return true;
}

}  // namespace vurn
