// The quadrant map, opened with "Q": a close-up of the boat's quadrant that follows the
// boat into the next.
#pragma once

#include "state/game.h"

namespace vurn {

// Draws the map of the boat's quadrant and runs its loop, a simulation step a pass; draws
// itself afresh when the boat crosses into another quadrant; ends by leaving or returning
// to the control room.
void showQuadrantMap(Game& game);

}  // namespace vurn
