// The control room's loop: one pass per step, each reading at most one key.
#pragma once

#include "state/game.h"

namespace vurn {

// Draws the control room, arms the fourteen keys and runs the main loop; left only by
// leaving for another screen.
[[noreturn]] void enterControlRoom(Game& game);

// Pass after pass, each after the console's pass pause so an idle game rests.
[[noreturn]] void mainLoop(Game& game);

// One pass without its pause: the key, the letter commands and the dispatcher, the panel
// rules, then one simulation step.
void mainLoopPass(Game& game);

}  // namespace vurn
