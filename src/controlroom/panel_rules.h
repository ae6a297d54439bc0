// The rules each control-room pass applies after the keys: damage, air, engines, lamps,
// needles, the view at the surface and the turn.
#pragma once

#include "state/game.h"

namespace vurn {

// What a pass does between its key and its step, in order: damage, air, engine stops,
// lamps, readouts, needles, the view near the surface, the turn. More than five damaged
// compartments lose the boat.
void applyPanelRules(Game& game);

}  // namespace vurn
