// Running the demonstration program: in a window, or headless from a script.
#pragma once

#include <iosfwd>

#include "programs/demo_options.h"

namespace vurn {

// `vurndemo --headless`: runs the script; the command line of a hand-over to the game goes
// to `out`, the sound log to its file when asked.
int runHeadlessDemo(const DemoOptions& options, std::ostream& out, std::ostream& errors);

// `vurndemo`: the tour in a window until F1 starts the game or the window is closed.
int runWindowedDemo(const DemoOptions& options, std::ostream& errors);

}  // namespace vurn
