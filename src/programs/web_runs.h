// The game and the tour in the browser's page: the runs behind the two web programs.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "launch/options.h"
#include "programs/demo_options.h"

namespace vurn {

// Where the page's file system holds the game's data folder, embedded in the program.
inline constexpr const char* webDataFolder = "/vurn/data";

// The console finds the program it hands over to beside the running one, through
// /proc/self/exe as on Linux: the page's file system gets that link, naming `program` in
// the folder of the embedded data, so that F1 in the tour names "/vurn/vurn".
void placeThisProgram(const std::string& program);

// The game in the page until the player leaves it. The captain's log is the player's in the
// browser's storage, copied from the delivered one the first time. `clockGiven`: the page
// gave a start for the clock (else the machine's).
int runWebGame(const VurnOptions& options, bool clockGiven, std::ostream& errors);

// A headless script run in the page, shown in the canvas as it goes: the seed, clock, pace
// and script of the options, the log a scratch copy, as `vurn --headless` runs it; with
// `playersLog` the player's own log in the browser's storage instead, kept as the game keeps
// it (a test sinks a ship there and reads it back after a reload).
int runShownScript(const VurnOptions& options, bool playersLog, std::ostream& errors);

// The tour in the page until F1 opens the game's page.
int runWebDemo(const DemoOptions& options, std::ostream& errors);

// Tells the page how the program ended (window.vurn.ended, and window.vurn.error with the
// message of a failure).
void reportEnd(int status, const std::string& error = {});

}  // namespace vurn
