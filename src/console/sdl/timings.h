// The window's own report of when it showed its first picture and a key's effect, for the
// measurement script (tools/measure-window.sh), and when it closed (the windowed hand-over's
// test): lines on standard error when VURN_TIMINGS is set.
#pragma once

namespace vurn {

// Whether VURN_TIMINGS asks for the report.
bool timingsWanted();

// "vurn-timing: EVENT SECONDS" with the machine's real time, so a script compares it with
// the moment it started the program or pressed a key.
void reportTiming(const char* event);

}  // namespace vurn
