// The scripts of a headless demonstration: the commands that need no game state (key, type,
// wait, idle, shot, quit), read whole before the run and carried out from its waits by the
// script player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/script_player.h"

namespace vurn {

// Throws ConsoleError naming `scriptName`, the line and the fault; the game's commands that
// need its state (steps, state, set) are refused by name.
std::vector<PlayerCommand> parseDemoScript(std::string_view text, const std::string& scriptName);

}  // namespace vurn
