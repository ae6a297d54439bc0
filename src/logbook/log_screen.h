// The captain's log screen: the list of sunk ships read from "LOG1", shown on "L" or for a
// review of the full log.
#pragma once

#include <functional>

#include "pictures/log_picture.h"
#include "state/game.h"

namespace vurn {

// Hands a key in the game state to the screens it opens (the game's dispatcher).
using KeyDispatch = std::function<void(Game&)>;

// Reads the log and shows it: flag, title, heading, every record 1..89 whose flag is above
// 0, then the totals with the missions count of record 90. The file is closed after.
LogTotals drawLog(Game& game);

// The log on "L": shown until a key, which goes to `dispatch` ("R", "C", "L", "M", "Q",
// Tab and Escape open their screens from here); any other key returns to the control room.
void showLog(Game& game, const KeyDispatch& dispatch);

// The log shown for review before the full log is cleared: waits for a key under
// "(Press any key to continue)", then clears to the graphics screen and returns.
void reviewLog(Game& game);

}  // namespace vurn
