// The torpedoes in the water. Their run and hits come with the torpedo rules; the step
// already calls them in their place.
#include "sim/torpedoes.h"

#include "shell/game.h"

namespace vurn {

bool torpedoesRunning(const GameState& state) {
  const auto& speed = state.armament.torpSpeed;
  return speed[1] + speed[2] + speed[3] + speed[4] > 0;
}

void runTorpedoes(Game& /*game*/) {}

}  // namespace vurn
