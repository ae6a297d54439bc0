// The loaders of the game's world: silhouettes, the islands of the twenty quadrants and
// the ships, routes and goals of one mission, read item by item from the data files.
#pragma once

#include <string>

#include "world/world_tables.h"
#include "state/game.h"

namespace vurn {

// The world's tables (records/world_tables.h) read into the game's state.
void loadSilhouettes(Game& game);
void loadQuadrantTable(Game& game);

// Reads "COUR  " + ordersCode: the classes, start points and seven-leg routes of ships
// 2..8 and the three mission values. Every goal is set to its ship's start, every leg 0.
void loadCourse(Game& game, const std::string& ordersCode);

}  // namespace vurn
