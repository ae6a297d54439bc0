// The escorts' attacks and the subtender. They come with the attack and damage rules;
// the step and the ships' movement already call them in their places.
#include "sim/attacks.h"

#include "shell/game.h"

namespace vurn {

void escortAttack(Game& /*game*/, int /*escort*/) {}

void approachTender(Game& /*game*/) {}

}  // namespace vurn
