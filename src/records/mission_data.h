// The loaders of the game's world: silhouettes, the islands of the twenty quadrants and
// the ships, routes and goals of one mission, read item by item from the data files.
#pragma once

#include <string>

#include "shell/game.h"

namespace vurn {

// Sets the four island outlines of the quadrant map, then reads the sixteen silhouette
// strings of each class 1 and 3..8 from "OB 1", "OB 3" ... "OB 8". Class 2 stays empty.
void loadSilhouettes(Game& game);

// Reads "M P": six numbers for each quadrant 1..20 into the quadrant table.
void loadQuadrantTable(Game& game);

// Reads "COUR  " + ordersCode: the classes, start points and seven-leg routes of ships
// 2..8 and the three mission values. Every goal is set to its ship's start, every leg 0.
void loadCourse(Game& game, const std::string& ordersCode);

}  // namespace vurn
