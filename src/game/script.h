// The commands of a scripted run, read and checked whole before the run begins.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/frontend.h"
#include "console/script_lines.h"  // parseKey
#include "console/script_player.h"
#include "state/screens.h"
#include "state/state_fields.h"

namespace vurn {

enum class ScriptOp { key, type, steps, wait, idle, screen, shot, state, set, quit };

// The player's command (keys, amount, name, line and script) with what the game's own
// commands need: amount is also the count of steps, name the state dump's file.
struct ScriptCommand : PlayerCommand {
  ScriptOp op = ScriptOp::quit;
  FieldRef field;               // set
  float value = 0;              // set
  ScreenId screen = ScreenId::controlRoom;  // screen: the screen waited for
};

// One command a line, "#" starting a comment at the start of a line or after a blank.
// Throws ConsoleError naming `scriptName`, the line and the fault (unknown command, key or
// field, a missing or malformed argument).
std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& scriptName);

}  // namespace vurn
