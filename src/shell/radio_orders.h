// Receiving a mission's orders until the radio room's teleprinter is fitted: a random
// mission 1..20 and its course file.
#pragma once

#include "shell/game.h"

namespace vurn {

// Draws a mission 1..20, loads its ships and goals, marks it not done and leaves the
// graphics screen selected, as the radio room does.
void receiveOrders(Game& game);

}  // namespace vurn
