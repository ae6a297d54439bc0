// What every part of the game works on: the console it draws and sounds through and the
// one game state. Passed by reference to every screen, rule and picture of the game.
#pragma once

#include "console/console.h"
#include "shell/game_state.h"

namespace vurn {

struct Game {
  Console& console;
  GameState& state;
};

}  // namespace vurn
