// The question after a lost game: a new game from a cleared state, or the end.
#pragma once

#include "state/game.h"

namespace vurn {

// Asks "DO YOU WANT DO PLAY AGAIN? (Y/N)". "Y" starts a new game; any other key ends the
// program.
[[noreturn]] void playAgain(Game& game);

// Everything of the last game forgotten: the state cleared whole, the speaker silent with
// its music settings back at their start, the key traps off as before the first game; then
// the game starts again from its restart point.
[[noreturn]] void startNewGame(Game& game);

}  // namespace vurn
