// The enemy's alert: how likely a ship is to notice the boat, and how long an alert lasts.
#include "sim/alert.h"

#include <algorithm>
#include <cmath>

#include "console/numbers.h"
#include "state/game_state.h"
#include "state/ship_classes.h"

namespace vurn {

namespace {

// A sunk ship lies at y = -2000.
bool afloat(const ShipTable& ships, int k) { return !(ships.shipY[k] < -900); }

}  // namespace

float noticeChance(const GameState& state, int k) {
  const float visibility = (state.ownBoat.periscope + state.settings.difficulty + 2) *
                           (state.settings.timeOfDay + 0.2f);
  const float depthBand = static_cast<float>(roundedIntDiv(state.ownBoat.depth, 20) + 1);
  const float rangeBand = static_cast<float>(roundedIntDiv(state.shipTable.shipRange[k], 100) + 1);
  return std::pow(visibility / (std::pow(depthBand, 1.8f) * rangeBand), 1.5f);
}

float alertLength(const GameState& state) { return state.settings.difficulty * alertStepsPerLevel + alertSteps; }

void advanceAlert(GameState& state) {
  auto& mission = state.mission;
  if (!(mission.alertTimer > 0)) return;
  mission.alertTimer = mission.alertTimer + 1;
  if (!(alertLength(state) < mission.alertTimer)) return;
  mission.alertTimer = 0;
  auto& ships = state.shipTable;
  for (int k = ShipSlot::firstConvoyShip; k <= ShipSlot::lastShip; ++k) {
    if (!afloat(ships, k)) continue;
    // A ship still on leg 0 keeps it: its next route check puts it on leg 1, as at the start
    // of its route. Going further back would ask for a leg the route does not have.
    ships.shipLeg[k] = std::max(ships.shipLeg[k] - 1, 0.0f);
    ships.shipGoalX[k] = ships.shipX[k];
    ships.shipGoalY[k] = ships.shipY[k];
  }
}

}  // namespace vurn
