// The game-control menu: the options of the current game, changed while it is paused.
#pragma once

#include "state/game.h"

namespace vurn {

// The difficulty levels run from 0 to this.
inline constexpr float hardestDifficulty = 9;

// Opened with Tab. Turns all fourteen key traps off, shows the options and asks for an
// item number until one outside 1..8 (or Return alone) is typed, then leaves for the
// control room, which arms the traps again.
[[noreturn]] void gameControlMenu(Game& game);

// The number typed at the menu's question, acted on: difficulty and run speed asked for and
// limited, the toggles flipped, the captain's log cleared. Returns false for a number that
// ends the menu (below 1 or above 8).
bool changeItem(Game& game, float number);

}  // namespace vurn
