// The captain's log screen: reading the list from the file, and the keys that close it.
#include "logbook/log_screen.h"

#include "logbook/log_file.h"

namespace vurn {

namespace {

// Back to the graphics screen the control room is drawn on.
void closeLogScreen(Game& game) {
  game.console.cls();
  game.console.colorGraphics(8, 1);
  game.state.screenState.inView = 0;
}

}  // namespace

LogTotals drawLog(Game& game) {
  Console& console = game.console;
  drawLogHeading(console, game.state.settings.mapBackground);
  LogTotals totals;
  LogFile log(console);
  for (int r = 1; r <= lastShipRecord; ++r) {
    const LogRecord entry = log.read(r);
    // Any flag above 0 counts as sunk: two spaces (8224) as well as the 1 the game writes.
    if (entry.sunkFlag() <= 0) continue;
    // quirk: the list is not paged; past the bottom of the screen every line scrolls the
    // whole picture, the flag too. Kept: the log reads as one long roll.
    printLogLine(console, entry.shipName(), static_cast<float>(entry.tonnage()), entry.dateSunk());
    totals.tonnage += static_cast<float>(entry.tonnage());
    totals.shipsSunk += 1;
  }
  totals.missionsCompleted = static_cast<float>(log.read(missionsRecord).missionsCompleted());
  log.close();
  printLogTotals(console, totals);
  return totals;
}

void showLog(Game& game, const KeyDispatch& dispatch) {
  drawLog(game);
  game.state.screenState.key = game.console.waitKey();
  dispatch(game);
  closeLogScreen(game);
}

void reviewLog(Game& game) {
  Console& console = game.console;
  const ScreenId shown = game.screen;
  game.screen = ScreenId::log;
  drawLog(game);
  console.endLine();
  console.print("      (Press any key to continue)");
  console.waitKey();
  closeLogScreen(game);
  game.screen = shown;
}

}  // namespace vurn
