// Drives a headless game from a script: at every wait of the program it carries out the
// script's commands until one of them asks the program to run on.
#pragma once

#include <string>
#include <vector>

#include "console/headless.h"
#include "state/game.h"
#include "game/script.h"

namespace vurn {

class ScriptRunner {
 public:
  // Screenshots and state dumps go to `outFolder`; `scriptName` names the script in errors.
  ScriptRunner(Game& game, HeadlessFrontend& frontend, std::vector<ScriptCommand> commands,
               std::string outFolder, std::string scriptName);

  // Installs itself as the front end's wait hook.
  void attach();

  // Called at every wait. Ends the run with ProgramEnd at the end of the script or on
  // quit; throws ConsoleError naming the line when a command cannot be carried out, when
  // steps are waited for once the boat is lost (naming the loss), or when a command waits
  // ten minutes of game time for what never comes.
  void onWait();

  // How long a command may wait for the program, in milliseconds of the virtual clock.
  static constexpr double patienceMs = 10 * 60 * 1000;

 private:
  // Carries out the current command; false while it still waits for the program.
  bool carryOut(const ScriptCommand& command);
  bool waitsOver(const ScriptCommand& command);
  void begin(const ScriptCommand& command);
  [[noreturn]] void fail(const ScriptCommand& command, const std::string& fault) const;
  std::string outPath(const std::string& name, const char* extension) const;

  Game& game_;
  HeadlessFrontend& frontend_;
  std::vector<ScriptCommand> commands_;
  std::string outFolder_;
  std::string scriptName_;
  std::size_t next_ = 0;
  bool begun_ = false;
  bool pressedThisWait_ = false;
  double sinceMs_ = 0;            // when the current command began, or last saw progress
  std::uint64_t targetSteps_ = 0;
  std::uint64_t lastSteps_ = 0;
  double targetMs_ = 0;
};

}  // namespace vurn
