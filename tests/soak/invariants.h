// What must hold after every step of any game, however it is played: the boat in the area,
// its supplies within their bounds, sunk ships out of the water, the captain's log whole.
#pragma once

#include <string>

#include "state/game_state.h"

namespace vurn {

// The first broken rule of the state, or empty when all hold.
std::string brokenStateRule(const GameState& state);

// The first broken rule of the captain's log file at `path` (2880 bytes, every sunk flag
// 0 or 1), or empty when it is whole; `missions` gets the count of completed missions in
// record 90.
std::string brokenLogRule(const std::string& path, int& missions);

}  // namespace vurn
