// Ships following their routes from waypoint to waypoint.
#pragma once

namespace vurn {

struct GameState;

// Ship k steers for its goal; within 20 units of it (in x and in y) it moves on to the
// next leg, or at the end of leg 7 stops, or (the subtender and the patrol craft) begins
// again at leg 1. Returns whether it reached its goal this step.
bool followRoute(GameState& state, int k);

}  // namespace vurn
