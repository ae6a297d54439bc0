// What the window's bridge strip says: where the boat is and how it goes, and each event of
// the game as it happens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/events.h"
#include "state/game_state.h"

namespace vurn {

// "QUADRANT 7   HEADING 090   DEPTH 120 FT" and "SPEED 10 KNOTS   TIME 12:05", from the
// state and the console's time of day ("HH:MM:SS").
std::vector<std::string> statusLines(const GameState& state, std::string_view timeOfDay);

// The event's kind as a heading ("TORPEDO FIRED"), then its details ("TUBE 3"), in capitals
// as the game's screens print.
std::vector<std::string> eventLines(const GameEvent& event);

}  // namespace vurn
