// The tour started on a front end, as the window and the page both start it.
#pragma once

#include "console/frontend.h"
#include "demo/demo_run.h"

namespace vurn {

// The tour on `frontend` from the machine's clock, with the settings' files and the options
// the game gets on F1. Returns only by throwing: ProgramEnd, HandOver or an error.
[[noreturn]] void runTourOn(Frontend& frontend, const DemoSettings& settings);

}  // namespace vurn
