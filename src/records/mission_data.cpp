// The loaders of the game's world, reading the data files item by item in the order the
// files are written, so line layout never matters and extra items are never read.
#include "records/mission_data.h"

#include <array>

#include "console/draw_macro.h"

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

constexpr int kFirstShip = 2;
constexpr int kLastShip = 8;
constexpr int kLegs = 7;

}  // namespace

void loadSilhouettes(Game& game) {
  auto& tables = game.state.tables;
  for (std::size_t n = 0; n < kIslandShapes.size(); ++n) tables.islandShape[n] = kIslandShapes[n];
  // Class 2 (the subtender's slot in the table) has no file: its drawings stay empty.
  for (int type : {1, 3, 4, 5, 6, 7, 8}) {
    SequentialFile file = game.console.openInput("OB " + std::to_string(type));
    for (int aspect = 0; aspect < 16; ++aspect) {
      std::string& drawing = tables.silhouette[type][aspect];
      drawing = file.readString();
      // A malformed drawing stops the game now, naming it, not when the ship comes in sight.
      checkDrawMacro(drawing, file.name() + ", aspect " + std::to_string(aspect));
    }
  }
}

void loadQuadrantTable(Game& game) {
  SequentialFile file = game.console.openInput("M P");
  auto& table = game.state.tables.quadrantTable;
  for (int q = 1; q <= 20; ++q)
    for (int column = 1; column <= 6; ++column) table[q][column] = file.readNumber();
}

void loadCourse(Game& game, const std::string& ordersCode) {
  SequentialFile file = game.console.openInput("COUR  " + ordersCode);
  auto& ships = game.state.shipTable;
  auto& route = game.state.tables.route;
  for (int k = kFirstShip; k <= kLastShip; ++k) ships.shipType[k] = file.readNumber();
  for (int k = kFirstShip; k <= kLastShip; ++k) {
    ships.shipX[k] = file.readNumber();
    ships.shipGoalX[k] = ships.shipX[k];
  }
  // Goal on the start and leg 0: the first step of the ships puts each on its leg 1.
  for (int k = kFirstShip; k <= kLastShip; ++k) {
    ships.shipY[k] = file.readNumber();
    ships.shipGoalY[k] = ships.shipY[k];
    ships.shipLeg[k] = 0;
  }
  for (int leg = 1; leg <= kLegs; ++leg)
    for (int part = 1; part <= 3; ++part)
      for (int k = kFirstShip; k <= kLastShip; ++k) route[k][leg][part] = file.readNumber();
  auto& mission = game.state.mission;
  mission.contactQuadrant = file.readNumber();
  mission.contactTimeOfDay = file.readNumber();
  mission.convoyLastShip = file.readNumber();
}

}  // namespace vurn
