// Item 7 of the game-control menu: the captain's log cleared, without a question.
#pragma once

#include "shell/game.h"

namespace vurn {

// Opens "LOG1" with its fields, marks every ship record 1..89 not sunk and sets the count
// of completed missions to 0, and closes it.
void resetCaptainsLog(Game& game);

}  // namespace vurn
