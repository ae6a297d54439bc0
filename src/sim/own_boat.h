// The own boat's rules per step: depth, quadrant and island, turning, movement, the
// island's shoals, crush depth, and speed and heading while a view is shown.
#pragma once

namespace vurn {

struct GameState;

// Sets `quadrant` from the boat's position and copies that quadrant's island (centre,
// half-axes, outline) into ship-table entry 1 and the island fields.
void refreshQuadrant(GameState& state);

}  // namespace vurn
