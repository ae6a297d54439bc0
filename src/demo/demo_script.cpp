// Reading and carrying out a demonstration's script.
#include "demo/demo_script.h"

#include <utility>

#include "console/console.h"
#include "console/png.h"
#include "console/script_lines.h"

namespace vurn {

namespace {

DemoCommand demoCommand(const ScriptLine& line) {
  DemoCommand c;
  c.line = line.line;
  const std::string& word = line.word;
  const std::string& argument = line.argument;
  if (word == "key") {
    checkArgument(word, argument);
    c.op = DemoOp::key;
    c.keys.push_back(parseKey(argument));
  } else if (word == "type") {
    checkArgument(word, argument);
    c.op = DemoOp::type;
    c.keys = typedKeys(argument);
  } else if (word == "wait") {
    c.op = DemoOp::wait;
    c.amount = scriptAmount(word, argument);
  } else if (word == "shot") {
    checkArgument(word, argument);
    c.op = DemoOp::shot;
    c.name = argument;
  } else if (word == "idle" || word == "quit") {
    checkArgument(word, argument, true);
    c.op = word == "idle" ? DemoOp::idle : DemoOp::quit;
  } else if (word == "steps" || word == "state" || word == "set") {
    throw ConsoleError(word + " needs a game: the demonstration has no game state");
  } else {
    throw ConsoleError("unknown command \"" + word + "\"");
  }
  return c;
}

}  // namespace

std::vector<DemoCommand> parseDemoScript(std::string_view text, const std::string& scriptName) {
  std::vector<DemoCommand> commands;
  for (const ScriptLine& line : splitScript(text)) {
    try {
      commands.push_back(demoCommand(line));
    } catch (const ConsoleError& error) {
      throw ConsoleError(scriptName + ", line " + std::to_string(line.line) + ": " + error.what());
    }
  }
  return commands;
}

DemoScriptRunner::DemoScriptRunner(Console& console, HeadlessFrontend& frontend,
                                   std::vector<DemoCommand> commands, std::string outFolder,
                                   std::string scriptName)
    : console_(console),
      frontend_(frontend),
      commands_(std::move(commands)),
      outFolder_(outFolder.empty() ? std::string(".") : std::move(outFolder)),
      scriptName_(std::move(scriptName)) {}

void DemoScriptRunner::attach() {
  frontend_.onWait = [this] { onWait(); };
}

void DemoScriptRunner::onWait() {
  pressedThisWait_ = false;
  while (next_ < commands_.size()) {
    const DemoCommand& command = commands_[next_];
    if (!begun_) {
      beganMs_ = frontend_.nowMs();
      begun_ = true;
    }
    if (!carryOut(command)) return;
    ++next_;
    begun_ = false;
  }
  throw ProgramEnd{0};
}

bool DemoScriptRunner::carryOut(const DemoCommand& command) {
  const double now = frontend_.nowMs();
  switch (command.op) {
    case DemoOp::key:
    case DemoOp::type:
      for (const auto& key : command.keys) frontend_.pressKey(key);
      pressedThisWait_ = true;
      return true;
    case DemoOp::shot:
      writePng(console_.screen(), outFolder_ + "/" + command.name + ".png");
      return true;
    case DemoOp::quit:
      throw ProgramEnd{0};
    case DemoOp::wait:
      return now >= beganMs_ + command.amount;
    case DemoOp::idle:
      // Keys pressed at this wait have not reached the tour yet.
      if (frontend_.waiting() && !pressedThisWait_) return true;
      if (now - beganMs_ > patienceMs) {
        throw ConsoleError(scriptName_ + ", line " + std::to_string(command.line) +
                           ": the demonstration did not wait for a key within ten minutes");
      }
      return false;
  }
  return true;
}

}  // namespace vurn
