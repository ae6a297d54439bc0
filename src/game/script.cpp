// Reading a script of keys, waits, screenshots, state dumps and field settings.
#include "game/script.h"

#include "console/console.h"
#include "console/script_lines.h"

namespace vurn {

namespace {

// A screen by the name the state dump gives it.
ScreenId parseScreenName(std::string_view name) {
  // The search relies on ScreenId values running without gaps from 0 to playAgain. A screen added
  // after playAgain could not be named in a script until this bound moves with it.
  for (int id = 0; id <= static_cast<int>(ScreenId::playAgain); ++id) {
    if (name == screenName(static_cast<ScreenId>(id))) return static_cast<ScreenId>(id);
  }
  throw ConsoleError("unknown screen \"" + std::string(name) + "\"");
}

// Only commands that readPlayerCommand accepted are mapped here. PlayerOp::own shares the final
// return with quit just to give the function a value, since command() sets own itself and then
// picks the op by the word.
ScriptOp opOf(PlayerOp play) {
  switch (play) {
    case PlayerOp::key: return ScriptOp::key;
    case PlayerOp::type: return ScriptOp::type;
    case PlayerOp::wait: return ScriptOp::wait;
    case PlayerOp::idle: return ScriptOp::idle;
    case PlayerOp::shot: return ScriptOp::shot;
    case PlayerOp::quit:
    case PlayerOp::own: break;
  }
  return ScriptOp::quit;
}

// The player's own words are tried first, so they win over a game command of the same name.
ScriptCommand command(const ScriptLine& line) {
  ScriptCommand c;
  if (readPlayerCommand(line, c)) {
    c.op = opOf(c.play);
    return c;
  }
  const std::string_view word = line.word;
  const std::string_view argument = line.argument;
  c.play = PlayerOp::own;
  if (word == "steps") {
    c.op = ScriptOp::steps;
    c.amount = scriptAmount(word, argument);
  } else if (word == "state") {
    checkArgument(word, argument);
    c.op = ScriptOp::state;
    c.name = argument;
  } else if (word == "set") {
    // The first space or tab ends the field and the rest is the number: "FIELD  12" splits at
    // index 5 into "FIELD" and "  12", which the loop below strips to "12".
    const std::size_t blank = argument.find_first_of(" \t");
    // Without a blank there is no number part, and argument.substr(blank) below would throw
    // std::out_of_range instead of a ConsoleError, so the line has to be refused here.
    if (blank == std::string_view::npos) checkArgument(word, "");
    c.op = ScriptOp::set;
    c.field = parseFieldRef(argument.substr(0, blank));
    double value = 0;
    std::string_view number = argument.substr(blank);
    while (!number.empty() && (number.front() == ' ' || number.front() == '\t')) number.remove_prefix(1);
    if (!readScriptNumber(number, value)) throw ConsoleError("set needs a number, not \"" + std::string(number) + "\"");
    c.value = static_cast<float>(value);
  } else if (word == "screen") {
    checkArgument(word, argument);
    c.op = ScriptOp::screen;
    c.screen = parseScreenName(argument);
  } else {
    throw ConsoleError("unknown command \"" + std::string(word) + "\"");
  }
  return c;
}

}  // namespace

std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& scriptName) {
  std::vector<ScriptCommand> commands;
  readScriptLines(text, scriptName, [&](const ScriptLine& line) {
    // If command() throws, the commands gathered so far go with the local vector, so a script with
    // a fault in its last line yields nothing to run.
    commands.push_back(command(line));
    commands.back().script = scriptName;
  });
  return commands;
}

}  // namespace vurn
