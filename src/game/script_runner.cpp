// Carrying out a script from inside the program's waits.
#include "game/script_runner.h"

#include <utility>

#include "console/png.h"
#include "game/state_dump.h"

namespace vurn {

namespace {

// Why the game can take no further step, or nullptr: the boat is being lost, or the game
// waits at the play-again question with no answer on its way.
const char* whyNoStepCanCome(const Game& game, bool answerOnItsWay) {
  if (game.screen == ScreenId::loss) return "the boat was lost";
  if (game.screen == ScreenId::playAgain && !answerOnItsWay) {
    return "the game asks whether to play again: the boat was lost";
  }
  return nullptr;
}

std::string lossText(const Game& game) {
  if (!game.loss) return "";
  return " after " + std::to_string(game.loss->afterSteps) + " simulation steps, " + lossCauseText(game.loss->cause);
}

}  // namespace

ScriptRunner::ScriptRunner(Game& game, HeadlessFrontend& frontend, std::vector<ScriptCommand> commands,
                           std::string outFolder, std::string scriptName)
    : game_(game),
      frontend_(frontend),
      commands_(std::move(commands)),
      outFolder_(std::move(outFolder)),
      scriptName_(std::move(scriptName)) {}

void ScriptRunner::attach() {
  frontend_.onWait = [this] { onWait(); };
}

void ScriptRunner::onWait() {
  pressedThisWait_ = false;
  while (next_ < commands_.size()) {
    const ScriptCommand& command = commands_[next_];
    if (!begun_) {
      begin(command);
      begun_ = true;
    }
    if (!carryOut(command)) return;
    ++next_;
    begun_ = false;
  }
  throw ProgramEnd{0};
}

void ScriptRunner::begin(const ScriptCommand& command) {
  sinceMs_ = frontend_.nowMs();
  lastSteps_ = game_.steps;
  targetSteps_ = game_.steps + static_cast<std::uint64_t>(command.amount);
  targetMs_ = frontend_.nowMs() + command.amount;
}

bool ScriptRunner::carryOut(const ScriptCommand& command) {
  switch (command.op) {
    case ScriptOp::key:
    case ScriptOp::type:
      for (const auto& key : command.keys) frontend_.pressKey(key);
      pressedThisWait_ = true;
      return true;
    case ScriptOp::shot:
      writePng(game_.console.screen(), outPath(command.name, ".png"));
      return true;
    case ScriptOp::state:
      writeStateJson(game_, outPath(command.name, ".json"));
      return true;
    case ScriptOp::set:
      fieldValue(game_.state, command.field) = command.value;
      return true;
    case ScriptOp::quit:
      throw ProgramEnd{0};
    case ScriptOp::steps:
    case ScriptOp::wait:
    case ScriptOp::idle:
    case ScriptOp::screen:
      return waitsOver(command);
  }
  return true;
}

bool ScriptRunner::waitsOver(const ScriptCommand& command) {
  const double now = frontend_.nowMs();
  switch (command.op) {
    case ScriptOp::wait:
      return now >= targetMs_;
    case ScriptOp::steps:
      if (game_.steps >= targetSteps_) return true;
      if (const char* why = whyNoStepCanCome(game_, pressedThisWait_ || !frontend_.waiting())) {
        fail(command, why + lossText(game_));
      }
      // Long runs are fine as long as steps keep coming.
      if (game_.steps != lastSteps_) {
        lastSteps_ = game_.steps;
        sinceMs_ = now;
      }
      if (now - sinceMs_ > patienceMs) fail(command, "no simulation step for ten minutes of game time");
      return false;
    case ScriptOp::screen:
      if (game_.screen == command.screen && !pressedThisWait_) return true;
      if (now - sinceMs_ > patienceMs) {
        fail(command, std::string("the ") + screenName(command.screen) + " was not shown within ten minutes");
      }
      return false;
    default:
      // Keys pressed at this wait have not reached the program yet.
      if (frontend_.waiting() && !pressedThisWait_) return true;
      if (now - sinceMs_ > patienceMs) fail(command, "the program did not wait for a key within ten minutes");
      return false;
  }
}

void ScriptRunner::fail(const ScriptCommand& command, const std::string& fault) const {
  const std::string& script = command.script.empty() ? scriptName_ : command.script;
  throw ConsoleError(script + ", line " + std::to_string(command.line) + ": " + fault);
}

std::string ScriptRunner::outPath(const std::string& name, const char* extension) const {
  return (outFolder_.empty() ? std::string(".") : outFolder_) + "/" + name + extension;
}

}  // namespace vurn
