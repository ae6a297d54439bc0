// Which function shows each screen of the game.
#pragma once

#include "game/screen_loop.h"

namespace vurn {

// Every screen built so far; the others lead back to the control room.
ScreenTable gameScreens();

}  // namespace vurn
