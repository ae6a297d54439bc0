// Drives a headless game from a script: at every wait of the program it carries out the
// script's commands until one of them asks the program to run on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/headless.h"
#include "console/script_player.h"
#include "state/game.h"
#include "game/script.h"

namespace vurn {

// The script player with the game's own commands: steps, screen, state and set. Besides
// the player's errors it throws ConsoleError naming the line when steps are waited for once
// the boat is lost (naming the loss, as the boat-lost event told it: the runner must hear
// the game's events), or when steps or a screen are waited for ten minutes of game time in
// vain.
class ScriptRunner : public ScriptPlayer, public EventSink {
 public:
  // Screenshots and state dumps go to `outFolder`; `scriptName` names the script in errors.
  ScriptRunner(Game& game, HeadlessFrontend& frontend, std::vector<ScriptCommand> commands,
               std::string outFolder, std::string scriptName);

  // Keeps the last loss of the boat, with the steps completed when it was lost.
  void gameEvent(const GameEvent& event) override;

 protected:
  void beginOwn(std::size_t index) override;
  bool carryOutOwn(std::size_t index) override;

 private:
  bool stepsOver(std::size_t index);
  bool screenShown(std::size_t index);

  Game& game_;
  std::vector<ScriptCommand> commands_;
  std::uint64_t targetSteps_ = 0;
  std::uint64_t lastSteps_ = 0;
  std::string lastLoss_;  // " after N simulation steps, CAUSE", empty until a boat is lost
};

}  // namespace vurn
