// The own boat's rules per step: depth, quadrant and island, turning, movement, the
// island's shoals, crush depth, and speed and heading while a view is shown.
#include "sim/own_boat.h"

#include "console/numbers.h"
#include "shell/game_state.h"

namespace vurn {

void refreshQuadrant(GameState& state) {
  auto& boat = state.ownBoat;
  auto& mission = state.mission;
  mission.quadrant = basicInt(boat.boatX * 0.0002f) + 1 + basicInt(boat.boatY * 0.0002f) * 5;
  const auto& row = state.tables.quadrantTable[cint(mission.quadrant)];
  auto& ships = state.shipTable;
  ships.shipX[1] = row[1];
  ships.shipY[1] = row[2];
  mission.islandRadiusX = row[3];
  mission.islandRadiusY = row[4];
  mission.islandOutline = row[5];
  mission.islandOutlineScale = row[6];
  ships.shipType[1] = 1;
}

}  // namespace vurn
