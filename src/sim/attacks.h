// The escorts' attacks on the boat and the replenishment at the subtender.
#pragma once

namespace vurn {

struct Game;
struct GameState;

// How near an escort must be to reach the boat at its depth: 240 units at the surface,
// 90 at 100 feet, nowhere below 160 feet.
float escortReach(float depth);

// An escort hunting the boat within 950 units attacks it once per step: within reach it
// may damage a compartment at random; while sound is on the sonar pings every three
// seconds of the clock.
void escortAttack(Game& game, int escort);

// Phase 12 of the step: the subtender slows for a surfaced boat and replenishes it when
// the boat lies close alongside on a parallel course and needs fuel.
void approachTender(Game& game);

// Whether the boat's heading lies within 22.5 degrees of the subtender's course.
bool parallelToTender(const GameState& state);

// Refuels with the gauge counting up, reloads to 24 torpedoes, repairs every compartment
// and sends the subtender on its way.
void replenish(Game& game);

}  // namespace vurn
