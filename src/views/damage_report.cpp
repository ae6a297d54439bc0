// The damage report's keys: a tone still sounding stops, the report waits for one key.
#include "views/damage_report.h"

#include "controlroom/dispatcher.h"
#include "controlroom/key_traps.h"
#include "pictures/damage_picture.h"
#include "views/view_passes.h"

namespace vurn {

void showDamageReport(Game& game) {
  Console& console = game.console;
  GameState& state = game.state;
  console.sound(37, 0);
  // F6 stays on and opens the radar from here; the speed, rudder and dive keys work.
  turnTrapsOff(console, periscopeAndFiringTraps);
  state.screenState.inView = 1;
  drawDamageReport(console, state);
  // No step runs while the report waits: the game stands still.
  state.screenState.key = console.waitKey();
  dispatchKey(game);
  handBackToControlRoom(game);
}

}  // namespace vurn
