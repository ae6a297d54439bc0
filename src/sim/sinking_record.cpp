// The record of a sunk ship in the captain's log and the search for a free record.
#include "sim/sinking_record.h"

#include <string>

#include "console/numbers.h"
#include "logbook/log_file.h"
#include "logbook/log_full.h"
#include "state/game.h"
#include "state/ship_classes.h"

namespace vurn {

namespace {

// The ship as the log now lists it: "SAN FRANCISCO 5831 tons"; a record without a name (a log
// created empty) gives the class instead.
std::string sunkAs(const LogRecord& entry, float shipClass) {
  std::string name = entry.shipName();
  name.erase(name.find_last_not_of(std::string(" \0", 2)) + 1);
  if (name.empty()) name = std::string("a ") + classFacts(shipClass).name + ",";
  return name + " " + std::to_string(entry.tonnage()) + " tons";
}

}  // namespace

int firstRecordToTry(float shipClass, float draw) {
  const ClassFacts& facts = classFacts(shipClass);
  if (facts.recordCount == 0) return 0;
  return static_cast<int>(floorOf(draw * facts.recordCount)) + facts.firstRecord;
}

int nextRecordToTry(int r) { return (r + 1) % sinkingRing + 1; }

void recordSinking(Game& game, int s) {
  Console& console = game.console;
  const float shipClass = game.state.shipTable.shipType[s];
  // Ships of class 3 are never logged, and the log lists no class but 4 to 8.
  if (isClass(shipClass, ShipClass::unlogged)) return;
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
  report(game, EventKind::shipSunk, sunkAs(entry, shipClass));
}

}  // namespace vurn
