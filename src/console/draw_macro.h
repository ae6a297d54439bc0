// The graphics macro language: strings of pen moves, turns, scales and colours that draw
// the game's silhouettes, outlines and digits.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/graphics.h"

namespace vurn {

// Runs `macro` on `graphics` from its cursor, leaving the cursor at the final pen position.
// The strings come from data files: a malformed one throws ConsoleError naming `name`, the
// fault and its position (strokes drawn before the fault stay on the screen).
void runDrawMacro(Graphics& graphics, std::string_view macro, const MacroRefs& refs,
                  std::string_view name);

// Runs `macro` once on a scratch screen, so that a malformed string from a data file is
// reported (ConsoleError naming `name`) when the file is read rather than mid-patrol when
// it is first drawn.
void checkDrawMacro(std::string_view macro, std::string_view name);

}  // namespace vurn
