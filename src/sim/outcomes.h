// The ends of missions and of the game: the contact and convoy checks, the loss of the
// boat, running out of air and the game-over procedure.
#pragma once

namespace vurn {

struct Game;

// The contact at the island of the ordered quadrant (phase 11 of the step).
void checkContact(Game& game);

// The convoy mission, from the tally the ships' movement counted: below 0 once every
// convoy ship has been sunk (phase 20 of the step).
void checkConvoy(Game& game, float convoyTally);

// The boat is lost; never returns.
[[noreturn]] void lossSequence(Game& game);

// The air has run out; never returns.
[[noreturn]] void runOutOfAir(Game& game);

// The game is over: on to the play-again question; never returns.
[[noreturn]] void gameOver(Game& game);

}  // namespace vurn
