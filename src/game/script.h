// The commands of a scripted run, read and checked whole before the run begins.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/frontend.h"
#include "console/script_lines.h"  // parseKey
#include "state/screens.h"
#include "state/state_fields.h"

namespace vurn {

enum class ScriptOp { key, type, steps, wait, idle, screen, shot, state, set, quit };

struct ScriptCommand {
  ScriptOp op = ScriptOp::quit;
  std::string script;           // the script it comes from, as errors name it
  int line = 0;                 // in the script, from 1
  std::vector<KeyEvent> keys;   // key, type
  double amount = 0;            // steps: how many; wait: milliseconds
  std::string name;             // shot, state: the file's name without its extension
  FieldRef field;               // set
  float value = 0;              // set
  ScreenId screen = ScreenId::controlRoom;  // screen: the screen waited for
};

// One command a line, "#" starting a comment at the start of a line or after a blank.
// Throws ConsoleError naming `scriptName`, the line and the fault (unknown command, key or
// field, a missing or malformed argument).
std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& scriptName);

}  // namespace vurn
