// The lines of a headless run's script, as both programs read them: one command a line,
// its word and argument, the names of keys, and numbers.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/frontend.h"

namespace vurn {

struct ScriptLine {
  int line = 0;          // in the script, from 1
  std::string word;      // the command
  std::string argument;  // the rest of the line, trimmed
};

// The script's lines that hold a command: "#" starts a comment at the start of a line or
// after a blank; empty lines are left out.
std::vector<ScriptLine> splitScript(std::string_view text);

// Hands each of the script's command lines to `read`; a ConsoleError it throws is thrown on
// with `scriptName` and the line in front: "run.txt, line 3: ...".
void readScriptLines(std::string_view text, const std::string& scriptName,
                     const std::function<void(const ScriptLine&)>& read);

// "D", "5", "F1".."F10", "UP", "DOWN", "LEFT", "RIGHT", "ESC", "TAB", "ENTER", "BACKSPACE",
// "SPACE"; throws ConsoleError for any other.
KeyEvent parseKey(std::string_view name);

// The keys that type `text`, one a character.
std::vector<KeyEvent> typedKeys(std::string_view text);

// A whole finite number, or false.
bool readScriptNumber(std::string_view text, double& value);

// The number of milliseconds of `word` (wait), at least 0; throws ConsoleError otherwise.
double scriptAmount(std::string_view word, std::string_view argument);

// Throws ConsoleError "`word` needs an argument" when `argument` is empty, or "`word`
// takes no argument" when `takesNone` and it is not.
void checkArgument(std::string_view word, std::string_view argument, bool takesNone = false);

}  // namespace vurn
