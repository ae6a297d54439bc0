// What the demonstration works on: the console, the fixed state its screens are drawn from,
// its own two fields and the options it hands to the game on F1.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "state/game_state.h"

namespace vurn {

struct Demo {
  Demo(Console& console, GameState& state) : console(console), state(state) {}

  Console& console;
  GameState& state;         // only the fields the screens read; it shares nothing with the game
  float tourStage = 0;      // 0 the first half of the tour, 1 the second
  float radarPasses = 0;    // sweep passes made on the present radar visit
  std::vector<std::string> gameOptions;  // the data and log options the game is started with
};

}  // namespace vurn
