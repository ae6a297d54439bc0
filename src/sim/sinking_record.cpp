// The record of a sunk ship in the captain's log and the search for a free record.
#include "sim/sinking_record.h"

#include <string>

#include "console/numbers.h"
#include "logbook/log_file.h"
#include "logbook/log_full.h"
#include "state/game.h"

namespace vurn {

namespace {

// Where each class's draw of a first record lies: from `first`, `count` records.
struct ClassRange {
  float shipClass;
  int first, count;
};
constexpr ClassRange classRanges[] = {
    {4, 1, 20},   // freighters
    {5, 26, 8},   // oil tankers
    {6, 36, 8},   // transports
    {7, 46, 16},  // patrol craft
    {8, 66, 19},  // destroyers
};

}  // namespace

int firstRecordToTry(float shipClass, float draw) {
  for (const ClassRange& range : classRanges) {
    if (range.shipClass == shipClass) return static_cast<int>(floorOf(draw * range.count)) + range.first;
  }
  return 0;
}

int nextRecordToTry(int r) { return (r + 1) % sinkingRing + 1; }

void recordSinking(Game& game, int s) {
  Console& console = game.console;
  const float shipClass = game.state.shipTable.shipType[s];
  // Ships of class 3 are never logged, and the log lists no class but 4 to 8.
  if (shipClass == 3) return;
  const int start = firstRecordToTry(shipClass, console.rnd());
  if (start == 0) return;
  // The date is read before the log is opened: nothing runs between reading a record and
  // writing it back.
  const std::string today = console.dateString();
  LogFile log(console);
  int r = start;
  LogRecord entry = log.read(r);
  while (entry.sunkFlag() > 0) {
    r = nextRecordToTry(r);
    if (r == start) {
      // Every record 1..85 is taken: the full log is cleared (or reviewed, and then the
      // game goes back to the control room), and the search begins again at the start.
      log.close();
      logFull(game);
      log = LogFile(console);
    }
    entry = log.read(r);
  }
  entry.setDateSunk(today);
  entry.setSunkFlag(1);
  log.write(r, entry);
  log.close();
}

}  // namespace vurn
