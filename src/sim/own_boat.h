// The own boat's rules per step: depth, quadrant and island, turning, movement, the
// island's shoals, and speed and heading while a view is shown.
#pragma once

// refreshQuadrant, which the step calls near quadrant borders, lives with the world's tables.
#include "world/world_tables.h"

namespace vurn {

struct GameState;

// The speed moves toward the ordered one by speedGainPerStep a step when below it and by
// speedLossPerStep when above it.
inline constexpr float speedGainPerStep = 0.25f;
inline constexpr float speedLossPerStep = 1;
// Deeper than holdDepthBelow feet a boat slower than holdSpeed knots (but not stopped)
// sinks a foot a step.
inline constexpr float holdDepthBelow = 20;
inline constexpr float holdSpeed = 2;
// Deeper than crushDepth the hull may give way, with a chance of
// depth x crushChancePerFoot - crushChanceLess a step.
inline constexpr float crushDepth = 350;
inline constexpr float crushChancePerFoot = 0.000112f;
inline constexpr float crushChanceLess = 0.04f;

// Depth changes by diveRate, never above the surface; a submerged boat slower than 2
// knots (ahead or astern, but not stopped) loses depth-keeping and sinks a foot a step.
void changeDepth(GameState& state);

// quadX, quadY inside the quadrant; within 20 units of a border the quadrant and its
// island are looked up again.
void followQuadrant(GameState& state);

// turnRate from speed and rudder; the keypad's "5" steadies rudder and depth.
void setTurnRate(GameState& state);

// One step along the heading, kept inside the patrol area.
void moveBoat(GameState& state);

// The island and its shoals, which reach further out the deeper the boat is: on touching,
// the boat stops its engines' order and its diving and is set back from the centre.
// Returns whether it touched.
bool touchIsland(GameState& state);

// Whether the hull gives way at this depth for the random draw `draw` (0..1).
bool hullGivesWay(const GameState& state, float draw);

// While a view is shown the step moves the speed toward the ordered speed and turns the
// boat; on the control room the main loop does this.
void coastInView(GameState& state);
void turnInView(GameState& state);

}  // namespace vurn
