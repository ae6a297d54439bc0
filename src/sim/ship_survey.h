// The survey the step makes of the ship table: ranges, bearings, what is in sight, where
// each object stands in the periscope, the scene signature and collisions.
#pragma once

namespace vurn {

struct Game;
struct GameState;

// How far away the island (to 4000 units) and the ships (to 1350) are seen.
inline constexpr float islandSightRange = 4000;
inline constexpr float shipSightRange = 1350;
// A ship within collisionRange runs into the boat: shallower than rammedAbove feet the boat
// is lost; shallower than periscopeSafeDepth, with the periscope up, the periscope is carried
// away.
inline constexpr float collisionRange = 20;
inline constexpr float rammedAbove = 34;
inline constexpr float periscopeSafeDepth = 61;

// Phase 9 of the step. Surveys objects 1 to 8 in order; a collision shallower than 34
// feet loses the boat, one at periscope depth with the periscope up carries it away.
void surveyShips(Game& game);

// Which of the sixteen silhouettes an object shows from its bearing and course: 0 heading
// straight away, 8 straight toward the boat.
float aspectIndex(float bearing, float course);

// The x column in the periscope view of an object of `scale` showing `aspect`, seen at
// `offBearing` radians from the trained periscope; broadside views stand further out.
float periscopeColumn(const GameState& state, float scale, float aspect, float offBearing);

// The drawing scale of object k at its range, before the cap of 250; where the law would
// divide by zero it is the cap itself.
float periscopeScale(const GameState& state, int k);

}  // namespace vurn
