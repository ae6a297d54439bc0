// The damage report, opened with "R": game time stands still while it is shown.
#pragma once

#include "state/game.h"

namespace vurn {

// Silences the speaker, draws the report and waits for a key, which goes to the
// dispatcher; ends by leaving or returning to the control room.
void showDamageReport(Game& game);

}  // namespace vurn
