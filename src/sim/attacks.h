// The escorts' attacks on the boat and the replenishment at the subtender.
#pragma once

namespace vurn {

struct Game;
struct GameState;

// An escort reaches the boat within escortReachAtSurface - depth x escortReachPerFoot units,
// and hits it with a chance of escortHitChance + difficulty x escortHitChancePerLevel a step.
inline constexpr float escortReachAtSurface = 240;
inline constexpr float escortReachPerFoot = 1.5f;
inline constexpr float escortHitChance = 0.1f;
inline constexpr float escortHitChancePerLevel = 0.03f;

// The subtender, for a boat shallower than tenderDepth: it slows to 4 within
// tenderSlowRange, to 2 within tenderCrawlRange, and replenishes a boat within
// tenderAlongsideRange whose fuel is below refuelBelow, lying within alongsideAngle
// radians of its course.
inline constexpr float tenderDepth = 2;
inline constexpr float tenderSlowRange = 800;
inline constexpr float tenderCrawlRange = 400;
inline constexpr float tenderAlongsideRange = 150;
inline constexpr float refuelBelow = 35950;
inline constexpr float alongsideAngle = 0.393f;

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
