// The quadrant map's picture: the frame and ticks, the quadrant's island from its outline
// with the red ring of its shoals, and the dots of the boat, the subtender and the ships.
#pragma once

#include "console/window_aids.h"

namespace vurn {

class Console;
struct GameState;

// The subtender and the ships are shown on the quadrant map up to this difficulty level.
inline constexpr float mapShipsUpToDifficulty = 5;

// A position inside the quadrant (0..4999 each way) to map pixels: x 0..319, y 199..0.
int quadrantMapX(float u);
int quadrantMapY(float v);

// The quadrant 1..20 of a point as the map computes it for the ships.
int quadrantOf(float x, float y);

// Cleared screen, blue (map background 0) or black (1) with the intense green-red-yellow
// palette, the frame and the ticks about every 1000 units.
void drawQuadrantFrame(Console& console, float mapBackground);

// The island of the current quadrant, filled, with its shoal ring and, in quadrant 5, the
// extra figure; returns false, drawing nothing, when the quadrant has no island.
bool drawQuadrantIsland(Console& console, const GameState& state);

// The pixel of the boat's dot, at quadX, quadY, and the green dot drawn there.
ScreenDot mapBoatDot(const GameState& state);
void plotBoatOnMap(Console& console, const GameState& state);
// At difficulty 5 or less, the subtender (green) and the ships (red) inside the quadrant.
void plotShipsOnMap(Console& console, const GameState& state);

}  // namespace vurn
