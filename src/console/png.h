// Saving the screen as a PNG picture at its own resolution, in its exact colours.
#pragma once

#include <string>

namespace vurn {

class Screen;

// One PNG pixel per screen pixel (320x200 or 640x200), 8-bit RGB, the same bytes for the same
// screen on every run. Throws ConsoleError naming `path` when it cannot be written.
void writePng(const Screen& screen, const std::string& path);

}  // namespace vurn
