// What the views that cover the control room share: the keys they turn off, the pause of
// a pass where time runs, and the way back to the control room.
#pragma once

#include "console/console.h"
#include "shell/game.h"

namespace vurn {

// F2, F4 and F8 (raise and lower the periscope, fire) act on the control room's picture;
// the chart, the quadrant map and the damage report turn them off while shown.
void turnPeriscopeAndFiringKeys(Console& console, TrapState state);

// The wait of one pass of a view where time runs, as long as a control-room pass: keys
// pressed meanwhile arrive, and the speed, rudder, dive and radar keys fire.
void viewPassPause(Game& game);

// The keypad's "5": rudder amidships and depth held.
void steadyBoat(GameState& state);

// Leaves the view: screen cleared, background 8 with palette 1, inView 0. The caller then
// returns, and the control room is drawn.
void handBackToControlRoom(Game& game);

}  // namespace vurn
