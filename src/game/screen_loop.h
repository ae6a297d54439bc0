// The one loop at the top of the game that runs whichever screen was last left for.
#pragma once

#include <functional>
#include <map>

#include "state/game.h"

namespace vurn {

// How to show each screen the game leaves for. A screen ends by leaving for the next
// (LeaveFor); one that returns hands back to the control room. The control room is the
// shell's own and has no entry.
using ScreenTable = std::map<ScreenId, std::function<void(Game&)>>;

// Throws std::logic_error naming the first screen of screensLeftFor the table lacks.
void checkScreenTable(const ScreenTable& screens);

// Runs start-up and then screen after screen; ends only by ProgramEnd or an error. The table
// is checked first; leaving for a screen that has no entry is a std::logic_error.
[[noreturn]] void runGame(Game& game, const ScreenTable& screens);

}  // namespace vurn
