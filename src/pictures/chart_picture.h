// The chart's picture: the patrol area with its twelve islands, the sea, the quadrant grid
// and the frame, and the dots of the boat, the subtender and the ships.
#pragma once

#include "console/window_aids.h"

namespace vurn {

class Console;
struct GameState;

// The subtender and the ships are shown on the chart up to this difficulty level.
inline constexpr float chartShipsUpToDifficulty = 2;

// Patrol-area units to chart pixels: x 0..25000 to 0..313, y 0..20000 to rows 196..3.
int chartX(float x);
int chartY(float y);

// The colour of the boat's and the subtender's dots: (pcJunior + mapBackground) x 3.
int chartBoatColour(const GameState& state);

// Background, sea, islands, grid and frame for map background 0 (cyan sea, green islands)
// or 1 (black sea, cyan islands).
void drawChart(Console& console, float mapBackground);

// The pixel of the boat's dot where it is now, and the dot drawn there.
ScreenDot chartBoatDot(const GameState& state);
void plotBoatOnChart(Console& console, const GameState& state);
// At difficulty 2 or less, the subtender's dot and the magenta dots of ships 3..8.
void plotShipsOnChart(Console& console, const GameState& state);

}  // namespace vurn
