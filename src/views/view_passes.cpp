// The keys, pause and hand-back the views share.
#include "views/view_passes.h"

namespace vurn {

// Small steps that view loops share: the timed wait of a pass, zeroing the boat's rudder and dive
// rate, and the screen reset that ends a view.
void turnPeriscopeAndFiringKeys(Console& console, TrapState state) {
  for (int trap : {2, 4, 8}) console.keyTrap(trap, state);
}

void viewPassPause(Game& game) { game.console.waitMs(game.console.timing().passMs); }

void steadyBoat(GameState& state) {
  state.ownBoat.rudder = 0;
  state.ownBoat.diveRate = 0;
}

void handBackToControlRoom(Game& game) {
  game.console.cls();
  game.console.colorGraphics(8, 1);
  game.state.screenState.inView = 0;
}

}  // namespace vurn
