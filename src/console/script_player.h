// Carrying out a headless run's script from inside the program's waits: the commands every
// program knows (key, type, wait, idle, shot, quit) and a hook for a program's own.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "console/headless.h"
#include "console/script_lines.h"

namespace vurn {

class Console;

// What the player does with a command; `own` hands it to the program's hook.
enum class PlayerOp { key, type, wait, idle, shot, quit, own };

struct PlayerCommand {
  PlayerOp play = PlayerOp::quit;
  std::string script;          // the script it comes from, as errors name it ("": the run's)
  int line = 0;                // in the script, from 1
  std::vector<KeyEvent> keys;  // key, type
  double amount = 0;           // wait: milliseconds
  std::string name;            // shot: the picture's name without ".png"
};

// Reads key, type, wait, shot, idle or quit into `command`, throwing ConsoleError for a
// missing or malformed argument; false for any other command.
bool readPlayerCommand(const ScriptLine& line, PlayerCommand& command);

class ScriptPlayer {
 public:
  // Screenshots go to `outFolder` ("" the current folder); `scriptName` names the script in
  // errors; `waiter` names what idle waits for ("the program").
  ScriptPlayer(Console& console, HeadlessFrontend& frontend, std::vector<PlayerCommand> commands,
               std::string outFolder, std::string scriptName, std::string waiter);
  virtual ~ScriptPlayer() = default;
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  // Installs itself as the front end's wait hook.
  void attach();

  // Called at every wait: carries out commands until one waits for the program. Ends the
  // run with ProgramEnd at the end of the script or on quit; throws ConsoleError naming the
  // line when a command cannot be carried out or waits ten minutes for what never comes.
  void onWait();

  // How long a command may wait for the program, in milliseconds of the virtual clock.
  static constexpr double patienceMs = 10 * 60 * 1000;

 protected:
  // The program's own commands, by their place in the script: begun once as each becomes
  // the current command, then carried out at every wait until it returns true.
  virtual void beginOwn(std::size_t index);
  virtual bool carryOutOwn(std::size_t index);

  // Whether keys were pressed at this wait, which have not reached the program yet.
  bool pressedThisWait() const { return pressedThisWait_; }
  // Milliseconds since the current command began or last saw progress.
  double waitedMs() const { return frontend_.nowMs() - sinceMs_; }
  void sawProgress() { sinceMs_ = frontend_.nowMs(); }
  [[noreturn]] void fail(std::size_t index, const std::string& fault) const;
  // `name` + `extension` in the output folder.
  std::string outPath(const std::string& name, const char* extension) const;

  Console& console_;
  HeadlessFrontend& frontend_;

 private:
  bool carryOut(std::size_t index);

  std::vector<PlayerCommand> commands_;
  std::string outFolder_;
  std::string scriptName_;
  std::string waiter_;
  std::size_t next_ = 0;
  bool begun_ = false;
  bool pressedThisWait_ = false;
  double beganMs_ = 0;
  double sinceMs_ = 0;
};

}  // namespace vurn
