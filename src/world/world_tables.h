// The world's tables that the pictures are drawn from: the silhouettes, the island outlines,
// the quadrant table, and the island of the quadrant a position lies in. Both programs read
// them the same way.
#pragma once

namespace vurn {

class Console;
struct GameState;
struct MissionTables;

// Sets the four island outlines of the quadrant map, then reads the sixteen silhouette
// strings of each class 1 and 3..8 from "OB 1", "OB 3" ... "OB 8". Class 2 stays empty.
void loadSilhouettes(Console& console, MissionTables& tables);

// Reads "M P": six numbers for each quadrant 1..20 into the quadrant table.
void loadQuadrantTable(Console& console, MissionTables& tables);

// Sets `quadrant` from the boat's position and copies that quadrant's island (centre,
// half-axes, outline) into ship-table entry 1 and the island fields.
void refreshQuadrant(GameState& state);

}  // namespace vurn
