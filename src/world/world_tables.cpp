// Reading the silhouettes and the quadrant table item by item, and looking up the island of
// the boat's quadrant.
#include "world/world_tables.h"

#include <array>
#include <string>

#include "console/console.h"
#include "console/draw_macro.h"
#include "console/numbers.h"
#include "state/game_state.h"
#include "state/ship_classes.h"

namespace vurn {
namespace {

// The quadrant map's island coasts: each first moves from the island's centre to its
// coast, then traces it; outline 0 draws nothing.
constexpr std::array<const char*, 4> kIslandShapes = {
    "C0BR1",
    "C3BR9BU1U3HUHU2E2UERF2RFE2U4H2LHLHL4GL4HL6G4D2G5LG2D6FD4GDGDGD2FDF4R3FR3FR4E2R6ER2E4U3"
    "ER3E2U2EHUHL4GLGL2HUEH2L3U2",
    "C3BR26R4U2H4LU2H4U4E2U4H3UL2H4U2EU3H2L7G3D2GDGD2G2L4G3LG3D5GD3GDGDG4L2G3D4F4D9GD2GD4GD3"
    "GD3F5R3FR6ER5ER5E5U4E3UERERERE7UE4UEUEUEU3",
    "C3BR16BU2U2HUHL2HL2GL2H2U2H2LHUE2U3HLHL5GLG2LG2D3GD2G3LGD4F2RFD2FD2FD2G3D2FDF2R5ER2FR3E"
    "RE2R2ERE3U2EU3ER2EU2EU4",
};

}  // namespace

void loadSilhouettes(Console& console, MissionTables& tables) {
  for (std::size_t n = 0; n < kIslandShapes.size(); ++n) tables.islandShape[n] = kIslandShapes[n];
  // Class 2 (the subtender's slot in the table) has no file: its drawings stay empty.
  for (const ClassFacts& shipClass : shipClasses) {
    const int type = static_cast<int>(shipClass.shipClass);
    SequentialFile file = console.openInput("OB " + std::to_string(type));
    for (int aspect = 0; aspect < 16; ++aspect) {
      std::string& drawing = tables.silhouette[type][aspect];
      drawing = file.readString();
      // A malformed drawing stops the game now, naming it, not when the ship comes in sight.
      checkDrawMacro(drawing, file.name() + ", aspect " + std::to_string(aspect));
    }
  }
}

void loadQuadrantTable(Console& console, MissionTables& tables) {
  SequentialFile file = console.openInput("M P");
  auto& table = tables.quadrantTable;
  for (int q = 1; q <= 20; ++q)
    for (int column = 1; column <= 6; ++column) table[q][column] = file.readNumber();
}

void refreshQuadrant(GameState& state) {
  auto& boat = state.ownBoat;
  auto& mission = state.mission;
  mission.quadrant = floorOf(boat.boatX * 0.0002f) + 1 + floorOf(boat.boatY * 0.0002f) * 5;
  const auto& row = state.tables.quadrantTable.at(cint(mission.quadrant));
  auto& ships = state.shipTable;
  ships.shipX[ShipSlot::island] = row[1];
  ships.shipY[ShipSlot::island] = row[2];
  mission.islandRadiusX = row[3];
  mission.islandRadiusY = row[4];
  mission.islandOutline = row[5];
  mission.islandOutlineScale = row[6];
  ships.shipType[ShipSlot::island] = classNumber(ShipClass::island);
}

}  // namespace vurn
