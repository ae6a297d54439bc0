// One step of game time: the twenty-one phases that move the boat, the ships and the
// torpedoes, run the attacks and the mission checks, and redraw the periscope view.
#pragma once

#include "state/game.h"

namespace vurn {

// Each step waits run speed x this many empty loop turns.
inline constexpr double runSpeedTurns = 1000.0;

// Advances the world by one step. With inView = 1 it hands back to the view that called
// it; on the control room it ends with the view check and the main loop begins its next
// pass. A loss or the end of the game leaves for another screen and never returns.
void simulationStep(Game& game);

}  // namespace vurn
