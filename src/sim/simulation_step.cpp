// One step of game time, phase by phase in the order the game runs them.
#include "sim/simulation_step.h"

namespace vurn {

void simulationStep(Game& game) {
  ++game.steps;
}

}  // namespace vurn
