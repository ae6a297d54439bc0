// A mission drawn at random and its course file loaded, in place of the radio room's visit.
#include "shell/radio_orders.h"

#include <string>

#include "console/numbers.h"
#include "records/mission_data.h"

namespace vurn {

void receiveOrders(Game& game) {
  Console& console = game.console;
  const int mission = static_cast<int>(floorOf(console.rnd() * 20)) + 1;
  game.state.mission.missionDone = 0;
  loadCourse(game, std::to_string(mission));
  console.screenMode(ScreenMode::Graphics320);
  console.colorGraphics(8, 1);
}

}  // namespace vurn
