// The full captain's log: announced, offered for review and cleared so that the sinking
// that filled it can be written.
#pragma once

#include "state/game.h"

namespace vurn {

// Called with the log closed when every record 1..85 is marked. Announces "LAST SHIP IN
// LOG LIST SUNK" over the view window, asks whether to review, prints "LOG CLEARED" and
// clears the ship list, keeping the missions count. Returns with the log closed and free
// for the sinking, or, after a review, leaves for the control room and the sinking is lost.
void logFull(Game& game);

}  // namespace vurn
