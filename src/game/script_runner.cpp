// Carrying out the game's own commands of a script from inside the program's waits.
#include "game/script_runner.h"

#include <string>
#include <utility>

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

std::vector<PlayerCommand> played(const std::vector<ScriptCommand>& commands) {
  return {commands.begin(), commands.end()};
}

}  // namespace

ScriptRunner::ScriptRunner(Game& game, HeadlessFrontend& frontend, std::vector<ScriptCommand> commands,
                           std::string outFolder, std::string scriptName)
    : ScriptPlayer(game.console, frontend, played(commands), std::move(outFolder), std::move(scriptName),
                   "the program"),
      game_(game),
      commands_(std::move(commands)) {}

void ScriptRunner::gameEvent(const GameEvent& event) {
  if (event.kind != EventKind::boatLost) return;
  lastLoss_ = " after " + std::to_string(game_.steps) + " simulation steps, " + event.details;
}

void ScriptRunner::beginOwn(std::size_t index) {
  lastSteps_ = game_.steps;
  targetSteps_ = game_.steps + static_cast<std::uint64_t>(commands_[index].amount);
}

bool ScriptRunner::carryOutOwn(std::size_t index) {
  const ScriptCommand& command = commands_[index];
  switch (command.op) {
    case ScriptOp::state:
      writeStateJson(game_, outPath(command.name, ".json"));
      return true;
    case ScriptOp::set:
      fieldValue(game_.state, command.field) = command.value;
      return true;
    case ScriptOp::steps:
      return stepsOver(index);
    case ScriptOp::screen:
      return screenShown(index);
    default:
      return true;
  }
}

bool ScriptRunner::stepsOver(std::size_t index) {
  if (game_.steps >= targetSteps_) return true;
  if (const char* why = whyNoStepCanCome(game_, pressedThisWait() || !frontend_.waiting())) {
    fail(index, why + lastLoss_);
  }
  // Long runs are fine as long as steps keep coming.
  if (game_.steps != lastSteps_) {
    lastSteps_ = game_.steps;
    sawProgress();
  }
  if (waitedMs() > patienceMs) fail(index, "no simulation step for ten minutes of game time");
  return false;
}

bool ScriptRunner::screenShown(std::size_t index) {
  const ScriptCommand& command = commands_[index];
  if (game_.screen == command.screen && !pressedThisWait()) return true;
  if (waitedMs() > patienceMs) {
    fail(index, std::string("the ") + screenName(command.screen) + " was not shown within ten minutes");
  }
  return false;
}

}  // namespace vurn
