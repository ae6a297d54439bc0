// Starting the program and each new game: the screen set-up, the seed, the sprites, the
// first orders, the world's tables and the start values.
#pragma once

#include "state/game.h"

namespace vurn {

// Once per program run: keyboard and display as the game wants them, then the text screen.
void setUpConsole(Console& console);

// The restart point of every game. Expects a cleared state; seeds the random numbers,
// captures the sprites, receives the first orders, loads the quadrant table, puts the boat
// in quadrant 7 with its start values, and leaves for the control room.
[[noreturn]] void startGame(Game& game);

}  // namespace vurn
