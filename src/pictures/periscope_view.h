// The view window at the top of the control room: sky, sea, reticle and the ships in
// sight, and its two animations as the periscope goes under and comes up.
#pragma once

namespace vurn {

class Console;
struct GameState;

// Redraws the view window from the horizon row, periscope, damage, time of day, field of
// view and the ships in sight.
void drawPeriscopeView(Console& console, const GameState& state);

// horizonRow runs 79, 75, ... -1 with a redraw each; it ends at -5.
void viewGoesUnder(Console& console, GameState& state);
// horizonRow runs -1, 0, ... 79 with a redraw each; it ends at 80.
void viewComesUp(Console& console, GameState& state);

}  // namespace vurn
