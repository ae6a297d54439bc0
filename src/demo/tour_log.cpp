// The captain's log in the tour: five chosen records of "LOG1", whatever they hold, laid out
// by the game's own picture of the log, and two missions completed.
#include <array>
#include <string>

#include "demo/demo.h"
#include "demo/demo_pause.h"
#include "demo/tour_views.h"
#include "pictures/log_picture.h"

namespace vurn {

namespace {

// A freighter, an oil tanker, a transport, a patrol craft and a destroyer.
constexpr std::array<int, 5> shownRecords = {9, 29, 39, 49, 70};
constexpr float shownMissions = 2;

// The log is only read here, so a log the user may not write (an installed copy's) serves;
// a missing one stops the tour rather than being created.
RandomFile openLogToRead(Console& console) {
  RandomFile log = console.openRandom("LOG1", 32, RandomAccess::readOnly);
  log.field({{"flag", 2}, {"name", 15}, {"tonnage", 5}, {"date", 10}});
  return log;
}

}  // namespace

void showTourLog(Demo& demo) {
  Console& console = demo.console;
  // quirk: the tour lists its five records whether or not their ships were sunk, and
  // always two missions, whatever the log holds: it shows what a log looks like.
  drawLogHeading(console, 0);
  RandomFile log = openLogToRead(console);
  LogTotals totals;
  for (int record : shownRecords) {
    log.get(record);
    const auto tonnage = static_cast<float>(cvi(log.fieldValue("tonnage").substr(0, 2)));
    printLogLine(console, log.fieldValue("name"), tonnage, log.fieldValue("date"));
    totals.shipsSunk += 1;
    totals.tonnage += tonnage;
  }
  log.close();
  totals.missionsCompleted = shownMissions;
  printLogTotals(console, totals);
  demoPause(console, 4000);
}

}  // namespace vurn
