// The scripts of a headless demonstration: the commands that need no game state (key, type,
// wait, idle, shot, quit), read whole before the run and carried out from its waits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/headless.h"

namespace vurn {

class Console;

enum class DemoOp { key, type, wait, idle, shot, quit };

struct DemoCommand {
  DemoOp op = DemoOp::quit;
  int line = 0;                // in the script, from 1
  std::vector<KeyEvent> keys;  // key, type
  double amount = 0;           // wait: milliseconds
  std::string name;            // shot: the picture's name without ".png"
};

// Throws ConsoleError naming `scriptName`, the line and the fault; the game's commands that
// need its state (steps, state, set) are refused by name.
std::vector<DemoCommand> parseDemoScript(std::string_view text, const std::string& scriptName);

class DemoScriptRunner {
 public:
  DemoScriptRunner(Console& console, HeadlessFrontend& frontend, std::vector<DemoCommand> commands,
                   std::string outFolder, std::string scriptName);

  // Installs itself as the front end's wait hook.
  void attach();
  // Called at every wait: carries out commands until one waits for the program. Ends the
  // run with ProgramEnd at the end of the script or on quit.
  void onWait();

  // How long `idle` may wait for the tour to wait for a key, in virtual milliseconds.
  static constexpr double patienceMs = 10 * 60 * 1000;

 private:
  bool carryOut(const DemoCommand& command);

  Console& console_;
  HeadlessFrontend& frontend_;
  std::vector<DemoCommand> commands_;
  std::string outFolder_;
  std::string scriptName_;
  std::size_t next_ = 0;
  bool begun_ = false;
  bool pressedThisWait_ = false;
  double beganMs_ = 0;
};

}  // namespace vurn
