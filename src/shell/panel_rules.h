// The rules each control-room pass applies after the keys: damage, air, engines, lamps,
// needles, the view at the surface and the turn.
#pragma once

#include "shell/game.h"

namespace vurn {

// Steps 3..16 of a pass, in order. More than five damaged compartments lose the boat.
void applyPanelRules(Game& game);

}  // namespace vurn
