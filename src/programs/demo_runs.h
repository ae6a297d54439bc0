// Running the demonstration program: in a window, or headless from a script.
#pragma once

#include <iosfwd>

#include "programs/demo_options.h"

namespace vurn {

// `vurndemo --headless`: runs the script; the command line of a hand-over to the game goes
// to `out`, the sound log to its file when asked.
int runHeadlessDemo(const DemoOptions& options, std::ostream& out, std::ostream& errors);

// `vurndemo`: the tour in a window until the window is closed, or F1 closes it and starts
// the game in the tour's place; the status when the game could not be started is 1.
int runWindowedDemo(const DemoOptions& options, std::ostream& errors);

}  // namespace vurn
