// The whole game state as JSON: every field by its name, tables as arrays from index 0,
// plus the screen shown and the step and pass counts.
#pragma once

#include <string>

#include "state/game.h"

namespace vurn {

std::string stateJson(Game& game);
// Throws ConsoleError naming `path` when it cannot be written.
void writeStateJson(Game& game, const std::string& path);

}  // namespace vurn
