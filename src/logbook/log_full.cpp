// The full captain's log: the announcement, the review question and the clearing.
#include "logbook/log_full.h"

#include "logbook/log_file.h"
#include "logbook/log_screen.h"

namespace vurn {

namespace {

// The review of the full log on the log screen, which reads the file itself.
void reviewFullLog(Game& game, LogFile& log) {
  log.close();
  reviewLog(game);
  log = LogFile(game.console);
}

}  // namespace

void logFull(Game& game) {
  Console& console = game.console;
  LogState& logState = game.state.logState;
  report(game, EventKind::logFull, "the list of ships is cleared");
  console.boxFill(0, 0, 319, 60, 0);
  logState.reviewMode = 1;
  console.locate(2, 7);
  console.print("LAST SHIP IN LOG LIST SUNK");
  console.locate(4, 1);
  console.print("DO YOU WISH TO REVIEW BEFORE DELETION");
  // The answer leaves the cursor on its line.
  logState.reviewAnswer = console.inputString("", true, InputEnd::sameLine);
  LogFile log(console);
  if (logState.reviewAnswer.starts_with('Y')) reviewFullLog(game, log);
  console.printLine(6, 15, "LOG CLEARED");
  clearLog(game, log);
}

}  // namespace vurn
