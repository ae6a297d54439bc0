// The enemy as the tour shows it in the periscope window, and the depth charges that follow.
#pragma once

namespace vurn {

struct Demo;

// Each class from the freighter to the destroyer crosses the window from left to right
// with its name below; only the destroyer stays. This cannot be hurried.
void showEnemyShips(Demo& demo);

// The torpedo room is hit: the three tones of the charges and the panel's damage lamp.
void dropDepthCharges(Demo& demo);

}  // namespace vurn
