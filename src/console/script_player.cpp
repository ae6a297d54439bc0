// One loop for the scripts of both programs' headless runs.
#include "console/script_player.h"

#include <utility>

#include "console/console.h"
#include "console/png.h"

namespace vurn {

// Reads script lines into commands and carries them out from inside the program's waits. Once
// attached, the player is called by the front end at each wait and works through the commands
// until one isn't done yet; that one stays current and is tried again at the next wait. The run
// ends by throwing ProgramEnd, on quit or when the commands run out. Commands the reader doesn't
// know are left to the caller, which can mark them as own for the two hooks.
bool readPlayerCommand(const ScriptLine& line, PlayerCommand& c) {
  const std::string& word = line.word;
  const std::string& argument = line.argument;
  // Set before the word is looked at, so the line number is there even when the result is false.
  c.line = line.line;
  if (word == "key") {
    checkArgument(word, argument);
    c.play = PlayerOp::key;
    c.keys.push_back(parseKey(argument));
  } else if (word == "type") {
    checkArgument(word, argument);
    c.play = PlayerOp::type;
    c.keys = typedKeys(argument);
  } else if (word == "wait") {
    c.play = PlayerOp::wait;
    c.amount = scriptAmount(word, argument);
  } else if (word == "shot") {
    checkArgument(word, argument);
    c.play = PlayerOp::shot;
    c.name = argument;
  } else if (word == "idle" || word == "quit") {
    checkArgument(word, argument, true);
    c.play = word == "idle" ? PlayerOp::idle : PlayerOp::quit;
  } else {
    return false;
  }
  return true;
}

ScriptPlayer::ScriptPlayer(Console& console, HeadlessFrontend& frontend, std::vector<PlayerCommand> commands,
                           std::string outFolder, std::string scriptName, std::string waiter)
    : console_(console),
      frontend_(frontend),
      commands_(std::move(commands)),
      outFolder_(outFolder.empty() ? std::string(".") : std::move(outFolder)),
      scriptName_(std::move(scriptName)),
      waiter_(std::move(waiter)) {}

void ScriptPlayer::attach() {
  // The hook holds a bare pointer to this player, so the player must live as long as the front end
  // may call it.
  frontend_.onWait = [this] { onWait(); };
}

void ScriptPlayer::onWait() {
  pressedThisWait_ = false;
  while (next_ < commands_.size()) {
    // Stays set across waits while a command is unfinished, so its start time is taken only once.
    if (!begun_) {
      beganMs_ = frontend_.nowMs();
      sinceMs_ = beganMs_;
      if (commands_[next_].play == PlayerOp::own) beginOwn(next_);
      begun_ = true;
    }
    // Returning lets the program go on; next_ hasn't moved, so the same command is checked again
    // at the next wait.
    if (!carryOut(next_)) return;
    ++next_;
    begun_ = false;
  }
  throw ProgramEnd{0};
}

bool ScriptPlayer::carryOut(std::size_t index) {
  const PlayerCommand& command = commands_[index];
  switch (command.play) {
    case PlayerOp::key:
    case PlayerOp::type:
      for (const auto& key : command.keys) frontend_.pressKey(key);
      pressedThisWait_ = true;
      return true;
    case PlayerOp::shot:
      writePng(console_.screen(), outPath(command.name, ".png"));
      return true;
    case PlayerOp::quit:
      throw ProgramEnd{0};
    case PlayerOp::wait:
      // A wait of 500 begun at 1000 ms is done at the first wait where the clock shows 1500 or
      // more. It counts from beganMs_, which sawProgress() doesn't move.
      return frontend_.nowMs() >= beganMs_ + command.amount;
    case PlayerOp::idle:
      // Keys pressed at this wait have not reached the program yet.
      if (frontend_.waiting() && !pressedThisWait_) return true;
      if (waitedMs() > patienceMs) fail(index, waiter_ + " did not wait for a key within ten minutes");
      return false;
    case PlayerOp::own:
      return carryOutOwn(index);
  }
  return true;
}

void ScriptPlayer::beginOwn(std::size_t) {}

bool ScriptPlayer::carryOutOwn(std::size_t) { return true; }

void ScriptPlayer::fail(std::size_t index, const std::string& fault) const {
  // A command that names its own script is reported under that name, the others under the name of
  // the run's script.
  const std::string& script = commands_[index].script.empty() ? scriptName_ : commands_[index].script;
  throw ConsoleError(script + ", line " + std::to_string(commands_[index].line) + ": " + fault);
}

std::string ScriptPlayer::outPath(const std::string& name, const char* extension) const {
  return outFolder_ + "/" + name + extension;
}

}  // namespace vurn
