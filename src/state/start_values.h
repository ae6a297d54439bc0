// The values every game starts from, which the tour's boat starts from too, and the four
// trainings of the periscope.
#pragma once

#include "state/game_state.h"

namespace vurn {

// A full load: what a game starts with, and (but the air and battery) what the subtender
// gives back.
inline constexpr float fullFuel = 36040;
inline constexpr float fullBattery = 1000;
inline constexpr float fullAir = 1426;
inline constexpr float fullTorpedoLoad = 24;

enum class Training { forward, port, aft, starboard };

// Sets the periscope's bearing, side and the two windows of its field of view.
void trainPeriscope(ScreenState& screen, Training training);

// Engines stopped and set to diesel with full fuel and battery, surfaced, heading on course
// 4, the periscope down and trained forward, full air and 24 torpedoes, by day; the
// horizon level and the needles at rest. Leaves the boat's position and quadrant alone.
void setStartValues(GameState& state);

}  // namespace vurn
