// The ships' turn in the step: the alert, noticing the boat, fleeing and hunting, route
// following, grounding, movement and the convoy tally.
#pragma once

namespace vurn {

struct Game;
struct GameState;

// The speeds of an alert, above the difficulty level: escorts hunt, merchants flee.
inline constexpr float huntSpeed = 10;
inline constexpr float fleeSpeed = 7;

// Phase 19 of the step: moves objects 2 to 8, hunting escorts attacking on the way.
// Returns the convoy tally for the convoy check: below 0 once every ship from 3 to the
// mission's last convoy ship has been sunk.
float moveShips(Game& game);

// Ship k turns away from the boat (merchants and crippled escorts) or toward it (escorts
// that can still fight) and runs at the speed of the chase.
void fleeOrHunt(Game& game, int k);

// Whether ship k lies on the island (150 units inside its shore). quirk: only the
// island of the boat's own quadrant is there for the ships.
bool aground(const GameState& state, int k);

}  // namespace vurn
