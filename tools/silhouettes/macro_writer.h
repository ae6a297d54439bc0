// Turning a traced outline and its strokes into a graphics macro string that draws them
// from the ship's centre on the waterline, whatever the drawing scale.
#pragma once

#include <string>
#include <vector>

#include "projection.h"

namespace vurn {

// `outline` runs from the waterline on the left to the waterline on the right, drawn in
// `colour` after the hatching groups; each other stroke group hangs from the outline vertex
// nearest its first piece and returns to it exactly, so the truncation of scaled moves
// never carries one group's error into the next.
std::string writeMacro(int colour, Polyline outline, const std::vector<LineGroup>& groups);

}  // namespace vurn
