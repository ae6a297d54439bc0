// The ships' turn in the step: the alert, noticing the boat, fleeing and hunting, route
// following, grounding, movement and the convoy tally.
#include "sim/ship_movement.h"

#include <cmath>

#include "state/game.h"
#include "state/ship_classes.h"
#include "sim/alert.h"
#include "sim/angles.h"
#include "sim/attacks.h"
#include "sim/ship_routes.h"

namespace vurn {

namespace {

constexpr float crippledSpeed = 1.75f;

bool isEscort(const ShipTable& ships, int k) { return isEscortClass(ships.shipType[k]); }

// The subtender never notices the boat; any other ship close enough may.
bool mayNotice(const GameState& state, int k) {
  return k != ShipSlot::tender && state.shipTable.shipRange[k] <= noticeRange;
}

void notice(Game& game, int k) {
  const float chance = noticeChance(game.state, k);
  if (chance > game.console.rnd()) game.state.mission.alertTimer = 1;
}

// d = 0 heads straight away from the boat, +-pi straight at it; `step` turns away when
// positive and toward it when negative.
void turnFromBoat(ShipTable& ships, int k, float step) {
  const float d = ships.shipCourse[k] - ships.shipBearing[k];
  const bool awayIsCounterClockwise =
      (std::fabs(d) > 3.1416f && d > 0) || (std::fabs(d) < 3.1416f && d < 0);
  ships.shipCourse[k] = ships.shipCourse[k] + (awayIsCounterClockwise ? step : -step);
}

void tallyConvoy(const GameState& state, int k, float& tally) {
  if (k < ShipSlot::firstConvoyShip || !(k <= state.mission.convoyLastShip)) return;
  // A ship afloat keeps the tally positive whatever the ships after it.
  tally = state.shipTable.shipY[k] < -900 ? tally - 1 : 10;
}

void sail(ShipTable& ships, int k) {
  ships.shipX[k] = ships.shipX[k] + ships.shipSpeed[k] * std::cos(ships.shipCourse[k]);
  ships.shipY[k] = ships.shipY[k] + ships.shipSpeed[k] * std::sin(ships.shipCourse[k]);
}

void moveShip(Game& game, int k, float& tally) {
  GameState& state = game.state;
  auto& ships = state.shipTable;
  if (mayNotice(state, k)) notice(game, k);
  // The alert may come from this ship, from one before it in this step or from an earlier step.
  if (mayNotice(state, k) && state.mission.alertTimer != 0) {
    fleeOrHunt(game, k);
  } else {
    followRoute(state, k);
  }
  ships.shipCourse[k] = addTurnsWhileNegative(ships.shipCourse[k]);
  tallyConvoy(state, k, tally);
  if (aground(state, k)) ships.shipSpeed[k] = 0;
  sail(ships, k);
}

}  // namespace

void fleeOrHunt(Game& game, int k) {
  auto& ships = game.state.shipTable;
  const float difficulty = game.state.settings.difficulty;
  if (isEscort(ships, k) && ships.shipSpeed[k] != crippledSpeed) {
    escortAttack(game, k);
    if (ships.shipSpeed[k] != 0) turnFromBoat(ships, k, -0.035f);
    if (ships.shipSpeed[k] != crippledSpeed) ships.shipSpeed[k] = difficulty + huntSpeed;
    return;
  }
  if (ships.shipSpeed[k] != 0) turnFromBoat(ships, k, 0.028f);
  if (ships.shipSpeed[k] != crippledSpeed) ships.shipSpeed[k] = difficulty + fleeSpeed;
}

bool aground(const GameState& state, int k) {
  const auto& ships = state.shipTable;
  const float ex = (ships.shipX[k] - ships.shipX[ShipSlot::island]) / (state.mission.islandRadiusX - 150);
  const float ey = (ships.shipY[k] - ships.shipY[ShipSlot::island]) / (state.mission.islandRadiusY - 150);
  return ex * ex + ey * ey < 1;
}

float moveShips(Game& game) {
  float tally = 0;
  advanceAlert(game.state);
  for (int k = ShipSlot::tender; k <= ShipSlot::lastShip; ++k) moveShip(game, k, tally);
  return tally;
}

}  // namespace vurn
