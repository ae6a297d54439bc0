// The full captain's log: the announcement, the review question and the clearing.
#include "records/log_full.h"

#include "records/log_file.h"

namespace vurn {

namespace {

// The review of the full log on the log screen. Until that screen is in the game an answer
// of "Y" is taken as a decline: nothing is shown and the sinking goes into the cleared log.
void reviewFullLog(Game& game, LogFile& /*log*/) { game.state.logState.reviewAnswer.clear(); }

}  // namespace

void logFull(Game& game) {
  Console& console = game.console;
  LogState& logState = game.state.logState;
  console.boxFill(0, 0, 319, 60, 0);
  logState.reviewMode = 1;
  console.locate(2, 7);
  console.print("LAST SHIP IN LOG LIST SUNK");
  console.locate(4, 1);
  console.print("DO YOU WISH TO REVIEW BEFORE DELETION");
  logState.reviewAnswer = console.inputString("");
  LogFile log(console);
  if (logState.reviewAnswer.starts_with('Y')) reviewFullLog(game, log);
  console.locate(6, 15);
  console.print("LOG CLEARED");
  console.endLine();
  clearLog(game, log);
}

}  // namespace vurn
