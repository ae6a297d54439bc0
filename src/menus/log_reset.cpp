// Clearing the captain's log from the game-control menu.
#include "menus/log_reset.h"

#include <string>

#include "console/files.h"

namespace vurn {

void resetCaptainsLog(Game& game) {
  RandomFile log = game.console.openRandom("LOG1", 32);
  log.field({{"sunkFlag", 2}, {"shipName", 15}, {"tonnage", 5}, {"dateSunk", 10}});
  for (int record = 1; record <= 89; ++record) {
    log.get(record);
    log.lset("sunkFlag", mki(0));
    log.put(record);
  }
  // The count of completed missions sits in the first two bytes of record 90's name field.
  log.get(90);
  log.lset("shipName", mki(0));
  log.put(90);
  game.state.logState.reviewMode = 0;
  log.close();
}

}  // namespace vurn
