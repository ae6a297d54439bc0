// Running the game: in a window, or headless from a script.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/headless.h"
#include "game/events_file.h"
#include "programs/key_tape.h"
#include "launch/options.h"
#include "state/game.h"

namespace vurn {

// An opening that takes a scripted run from start-up to the control room: once the first
// orders' Morse has begun, a key stops the teleprinter, another answers its prompt, and the
// run goes on once the control room is shown.
inline constexpr const char* throughRadioRoom =
    "wait 1\nkey SPACE\nidle\nkey SPACE\nscreen controlRoom\n";

// A game on a headless console: the front end, console, state and counters, kept after the
// run so a test can look at them. The game's events go to the events file of the options,
// if any, and to the script that drives the run.
class HeadlessGame {
 public:
  // Data folder, log file, seed and clock as the options give them.
  explicit HeadlessGame(const VurnOptions& options);
  ~HeadlessGame();

  // Runs the game under `script` until it ends; the exit status, with the message of an
  // error written to `errors`. Screenshots and state dumps go to the options' out folder.
  // `opening`, when given, is carried out first, its faults named as lines of "opening".
  int run(std::string_view script, const std::string& scriptName, std::ostream& errors,
          std::string_view opening = {});
  // Plays the options' recording back to where it ended; the exit status, as run() gives it.
  int replay(std::ostream& errors);

  HeadlessFrontend& frontend() { return frontend_; }
  Console& console() { return *console_; }
  GameState& state() { return *state_; }
  Game& game() { return *game_; }
  // Whoever hears the game's events: add a listener to hear them too.
  EventListeners& listeners() { return listeners_; }

 private:
  // Runs the game to its end, whatever drives it.
  int runToEnd(std::ostream& errors);

  VurnOptions options_;
  std::string clock_;
  HeadlessFrontend frontend_;
  KeyTape tape_;
  std::unique_ptr<Console> console_;
  std::unique_ptr<GameState> state_;
  std::unique_ptr<Game> game_;
  EventListeners listeners_;
  std::unique_ptr<EventsFile> eventsFile_;
};

// `vurn --headless`: reads the script file, runs it (or plays the recording back, then writes
// the last picture and state as replay.png and replay.json in the out folder), writes the
// sound log if asked.
int runHeadless(const VurnOptions& options, std::ostream& errors);

// `vurn`: the game in a window until the player ends it or closes the window.
int runWindowed(const VurnOptions& options, std::ostream& errors);

// Points the console at the data folder and at the captain's log the run writes, as
// settleLog put it in the options.
void applyFileOptions(Console& console, const VurnOptions& options);

// Opens the captain's log before play: a log the game cannot write stops the run with a
// ConsoleError; a damaged one is named in a warning on `errors` and played on.
void checkCaptainsLog(Console& console, std::ostream& errors);

// Readies `console` for a game of `options` and makes the game on it in `game`: the data
// folder and the captain's log (checked before play), the program's settings in `state`, the
// clock started at `clock` ("MM-DD-YYYY HH:MM:SS"), the seed.
Game& startGameOn(std::optional<Game>& game, Console& console, GameState& state, const VurnOptions& options,
                  const std::string& clock, std::ostream& errors);

// The console's timing at the options' pace.
Timing timingOf(const VurnOptions& options);

}  // namespace vurn
