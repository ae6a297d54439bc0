// The radar screen, opened by F6 from every screen that leaves that key on.
#pragma once

#include "state/game.h"

namespace vurn {

// The radar's antenna works only at this depth or shallower.
inline constexpr float radarDepth = 45;

// Draws the radar and runs its loop, a simulation step a pass, until a key other than "R"
// and "5" hands over to the dispatcher; ends by leaving or returning to the control room.
void showRadar(Game& game);

}  // namespace vurn
