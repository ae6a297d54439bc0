// The one loop at the top of the game that runs whichever screen was last left for.
#pragma once

#include <functional>
#include <map>

#include "shell/game.h"

namespace vurn {

// How to show each screen. A screen ends by leaving for the next (LeaveFor); one that
// returns hands back to the control room. The control room is the shell's own; a screen
// missing from the table clears the screen and goes back to the control room.
using ScreenTable = std::map<ScreenId, std::function<void(Game&)>>;

// Runs start-up and then screen after screen; ends only by ProgramEnd or an error.
[[noreturn]] void runGame(Game& game, const ScreenTable& screens);

}  // namespace vurn
