// The radio room: where the boat receives its orders, at start-up and on "M".
#pragma once

#include <string>

#include "state/game.h"

namespace vurn {

// From this difficulty level on the orders are keyed in Morse but not printed.
inline constexpr float unprintedOrdersDifficulty = 8;
// Without a number typed, the radio room draws one of the missions 1 to this.
inline constexpr int randomMissions = 20;

// A visit: with the radio room damaged, its report on the screen for a while and nothing
// else; otherwise a mission chosen, its orders typed on the teleprinter and keyed in Morse,
// its course file loaded, missionDone 0, and the graphics screen (background 8, palette 1)
// selected again once the player has pressed a key.
void radioRoom(Game& game);

// The digits of the mission whose orders are received: two keys typed ahead making a number
// above 21 whose orders and course files were delivered, otherwise a random mission 1..20.
std::string chooseOrdersCode(Game& game);

}  // namespace vurn
