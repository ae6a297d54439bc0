// The ends of missions and of the game: the contact and convoy checks, the loss of the
// boat, running out of air and the game-over procedure.
#pragma once

#include "state/game.h"

namespace vurn {

// The contact is made within contactReach units of the island's shore (its half-axis in x).
inline constexpr float contactReach = 200;

// Whether the contact of the orders is made this step: stopped near the island of the
// ordered quadrant at the ordered time of day.
bool contactMade(const GameState& state);

// Phase 11 of the step: on contact the view window goes black, "CONTACT MADE" and
// "MISSION COMPLETED" are shown, the contact quadrant becomes 1 and a mission is counted.
void checkContact(Game& game);

// Phase 20 of the step: the convoy mission, from the tally the ships' movement counted,
// below 0 once every ship from 3 to the last convoy ship has been sunk. Reported and
// counted once.
void checkConvoy(Game& game, float convoyTally);

// The boat is lost for `cause`: the flood or the cracking glass, then the game is over.
// Never returns.
[[noreturn]] void lossSequence(Game& game, LossCause cause);

// The air has run out: " No more oxygen ", then the game is over. Never returns.
[[noreturn]] void runOutOfAir(Game& game);

// The game is over: the captain's log is cleared, the screen too, keys typed ahead are
// dropped, and the game leaves for the play-again question. Never returns.
[[noreturn]] void gameOver(Game& game);

}  // namespace vurn
