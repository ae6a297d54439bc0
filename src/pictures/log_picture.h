// The captain's log as the screen shows it: the flag, the title and heading, one line for
// each sunk ship and the totals, drawn from plain values. Needs only the console, so the
// demonstration draws the log exactly as the game does.
#pragma once

#include <string_view>

#include "console/console.h"

namespace vurn {

// The log's totals under the list.
struct LogTotals {
  float shipsSunk = 0;
  float tonnage = 0;
  float missionsCompleted = 0;
};

// Clears the screen to the log's background (9, or 8 with the other map background,
// palette 1), silences the speaker and draws the flag, the title and the heading; the
// cursor is left on row 11, where the list begins.
void drawLogHeading(Console& console, float mapBackground);

// One line of the list: the name as stored, the tonnage, and the day and month of the date.
void printLogLine(Console& console, std::string_view shipName, float tonnage, std::string_view dateSunk);

// The ships sunk, the total tonnage and the missions completed, below the list.
void printLogTotals(Console& console, const LogTotals& totals);

}  // namespace vurn
