// What the views that cover the control room share: the pause of a pass where time runs,
// the keypad's "5", and the way back to the control room.
#pragma once

#include "console/console.h"
#include "state/game.h"

namespace vurn {

// The wait of one pass of a view where time runs, as long as a control-room pass: keys
// pressed meanwhile arrive, and the speed, rudder, dive and radar keys fire.
void viewPassPause(Game& game);

// The keypad's "5": rudder amidships and depth held.
void steadyBoat(GameState& state);

// Leaves the view: screen cleared, background 8 with palette 1, inView 0. The caller then
// returns, and the control room is drawn.
void handBackToControlRoom(Game& game);

}  // namespace vurn
