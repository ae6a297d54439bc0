// The own boat's rules per step: depth, quadrant and island, turning, movement, the
// island's shoals, and speed and heading while a view is shown.
#include "sim/own_boat.h"

#include <cmath>

#include "console/numbers.h"
#include "state/game_state.h"
#include "state/ship_classes.h"

namespace vurn {

void changeDepth(GameState& state) {
  auto& boat = state.ownBoat;
  if (boat.depth == 0 && boat.diveRate == -1) boat.diveRate = 0;
  boat.depth = boat.depth + boat.diveRate;
  if (boat.depth > holdDepthBelow && boat.speed < holdSpeed && boat.speed != 0) boat.diveRate = 1;
}

void followQuadrant(GameState& state) {
  auto& mission = state.mission;
  mission.quadX = static_cast<float>(roundedMod(state.ownBoat.boatX, 5000));
  mission.quadY = static_cast<float>(roundedMod(state.ownBoat.boatY, 5000));
  // The band is 41 units wide, so even at 20 knots no step jumps across it unseen.
  if (mission.quadX < 21 || mission.quadX > 4979 || mission.quadY < 21 || mission.quadY > 4979) {
    refreshQuadrant(state);
  }
}

void setTurnRate(GameState& state) {
  auto& boat = state.ownBoat;
  boat.turnRate = boat.speed * boat.rudder;
  if (state.screenState.key == "5") {
    boat.rudder = 0;
    boat.diveRate = 0;
  }
}

void moveBoat(GameState& state) {
  auto& boat = state.ownBoat;
  boat.boatX = boat.boatX + std::cos(boat.heading) * boat.speed;
  boat.boatY = boat.boatY + std::sin(boat.heading) * boat.speed;
  if (boat.boatX < 1) boat.boatX = 1;
  if (boat.boatY < 1) boat.boatY = 1;
  if (boat.boatX > 24999) boat.boatX = 24999;
  if (boat.boatY > 19999) boat.boatY = 19999;
}

bool touchIsland(GameState& state) {
  auto& boat = state.ownBoat;
  const auto& ships = state.shipTable;
  const float ex = (boat.boatX - ships.shipX[ShipSlot::island]) / state.mission.islandRadiusX;
  const float ey = (boat.boatY - ships.shipY[ShipSlot::island]) / state.mission.islandRadiusY;
  const float e = ex * ex + ey * ey;
  if (!(e + boat.depth <= std::pow(boat.depth, 1.001f) + 1)) return false;
  state.propulsion.orderedSpeed = 0;
  boat.diveRate = 0;
  // quirk: the bearing is the one surveyed in the step before. The speed itself
  // runs down by the speed rule; it is not cut here.
  const float back = boat.speed > 0 ? 6.0f : 1.0f;
  boat.boatX = boat.boatX - std::cos(ships.shipBearing[ShipSlot::island]) * back;
  boat.boatY = boat.boatY - std::sin(ships.shipBearing[ShipSlot::island]) * back;
  return true;
}

bool hullGivesWay(const GameState& state, float draw) {
  const float depth = state.ownBoat.depth;
  return depth > crushDepth && draw < depth * crushChancePerFoot - crushChanceLess;
}

void coastInView(GameState& state) {
  auto& boat = state.ownBoat;
  const float ordered = state.propulsion.orderedSpeed;
  if (boat.speed == ordered) return;
  // It may step past the order and then come back the other way.
  boat.speed = boat.speed < ordered ? boat.speed + speedGainPerStep : boat.speed - speedLossPerStep;
}

void turnInView(GameState& state) {
  auto& boat = state.ownBoat;
  boat.heading = boat.heading + boat.turnRate;
  // quirk: the wrap sets the value, so the rest of that step's turn is lost.
  if (boat.heading > 6.28f) {
    boat.heading = 0;
  } else if (boat.heading < 0) {
    boat.heading = 6.28f;
  }
}

}  // namespace vurn
