// Where the player's captain's log lives: never the delivered "LOG1", which is game data
// that a new build may replace, but a copy of it in the user's data folder.
#pragma once

#include <string>

#include "launch/options.h"

namespace vurn {

// The game's folder among the user's data: $XDG_DATA_HOME/vurn when that is an absolute
// path, else $HOME/.local/share/vurn; empty when neither can be used.
std::string userDataFolder(const char* xdgDataHome, const char* home);

// The log a run writes. --log FILE as given. Otherwise a windowed game keeps the player's
// log in the user's data folder, copied there from the delivered one the first time; a
// headless run starts each time from a fresh copy, LOG1 in its output folder, so that it
// never touches the player's log and the same script gives the same files. A headless run
// whose output folder holds the delivered log or the player's own is refused: its scratch
// copy would replace the very log it copies. Stops with a ConsoleError naming the file when
// the log cannot be placed.
std::string placeLog(const VurnOptions& options, const char* xdgDataHome, const char* home);

// Works the run's log out once, before anything reads it: sets `options.logFile` to the
// place placeLog gives, from the environment's folders. A replay brings its own log and is
// left as it is.
void settleLog(VurnOptions& options);

}  // namespace vurn
