// The escorts' attacks on the boat and the replenishment at the subtender.
#pragma once

namespace vurn {

struct Game;

// An escort hunting the boat within 950 units attacks it once per step.
void escortAttack(Game& game, int escort);

// Phase 12 of the step: the subtender slows for a surfaced boat and replenishes it.
void approachTender(Game& game);

}  // namespace vurn
