// Clearing the game state for a new game.
#include "state/game_state.h"

#include <utility>

namespace vurn {

void GameState::clear() {
  std::string password = std::move(chartPassword);
  *this = GameState{};
  chartPassword = std::move(password);
}

}  // namespace vurn
