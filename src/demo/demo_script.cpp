// Reading a demonstration's script.
#include "demo/demo_script.h"

#include "console/console.h"
#include "console/script_lines.h"

namespace vurn {

namespace {

PlayerCommand demoCommand(const ScriptLine& line) {
  PlayerCommand c;
  if (readPlayerCommand(line, c)) return c;
  const std::string& word = line.word;
  // The game's own commands get a message of their own, so a script written for the game is not
  // told that "steps" is unknown.
  if (word == "steps" || word == "state" || word == "set") {
    throw ConsoleError(word + " needs a game: the demonstration has no game state");
  }
  throw ConsoleError("unknown command \"" + word + "\"");
}

}  // namespace

std::vector<PlayerCommand> parseDemoScript(std::string_view text, const std::string& scriptName) {
  std::vector<PlayerCommand> commands;
  // Commands keep the script's order; one refused line throws out of the callback and no partial
  // list is returned.
  readScriptLines(text, scriptName, [&](const ScriptLine& line) { commands.push_back(demoCommand(line)); });
  return commands;
}

}  // namespace vurn
