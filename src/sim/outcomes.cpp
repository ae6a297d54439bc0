// The ends of missions and of the game. The missions' checks and the pictures of the
// loss come with the mission outcomes; until then the loss leaves for its screen.
#include "sim/outcomes.h"

#include "shell/game.h"

namespace vurn {

void checkContact(Game& /*game*/) {}

void checkConvoy(Game& /*game*/, float /*convoyTally*/) {}

void lossSequence(Game& /*game*/) { leaveFor(ScreenId::loss); }

void runOutOfAir(Game& game) { gameOver(game); }

void gameOver(Game& /*game*/) { leaveFor(ScreenId::playAgain); }

}  // namespace vurn
