// The captain's log screen's picture: flag, title, heading, list lines and totals.
#include "pictures/log_picture.h"

#include <string>
#include <vector>

namespace vurn {

namespace {

constexpr const char* totalFormat = "\\             \\######";

// Thirteen red and white stripes, the blue canton with its rows of stars.
void drawFlag(Console& console) {
  console.boxFill(125, 0, 165, 24, 3);
  for (int y = 0; y <= 24; y += 2) console.line(125, y, 165, y, 2);
  console.boxFill(125, 0, 144, 13, 1);
  for (int y = 2; y <= 10; y += 4)
    for (int x = 127; x <= 141; x += 2) console.pset(x, y, 3);
  for (int y = 4; y <= 12; y += 4)
    for (int x = 126; x <= 142; x += 2) console.pset(x, y, 3);
}

void printLine(Console& console, std::string_view text) {
  console.print(text);
  console.endLine();
}

// A text cut to the total format's 15-character field and its number.
void printTotal(Console& console, const char* text, float value) {
  console.printUsingAll(totalFormat, {std::string(text), value});
  console.endLine();
}

}  // namespace

void drawLogHeading(Console& console, float mapBackground) {
  console.cls();
  console.colorGraphics(9 - static_cast<int>(mapBackground), 1);
  console.sound(37, 0);
  drawFlag(console);
  console.locate(5, 12);
  printLine(console, "CAPTAIN'S LOG");
  console.endLine();
  console.endLine();
  printLine(console, "SHIP          TONNAGE       DATE SUNK");
  printLine(console, std::string(37, '_'));
  console.endLine();
}

void printLogLine(Console& console, std::string_view shipName, float tonnage, std::string_view dateSunk) {
  console.print(shipName);
  console.printUsing("######", tonnage);
  console.print("      ");
  // quirk: every date is shown in 1943 whatever year the ship was entered in; only the
  // month and day come from the record. Kept: the patrol is set in 1943.
  console.print(dateSunk.substr(0, 6));
  console.print("1943");
  console.endLine();
}

void printLogTotals(Console& console, const LogTotals& totals) {
  console.endLine();
  printTotal(console, "SHIPS SUNK      ", totals.shipsSunk);
  printTotal(console, "TOTAL TONNAGE   ", totals.tonnage);
  console.endLine();
  printLine(console, "MISSIONS");
  printTotal(console, "COMPLETED       ", totals.missionsCompleted);
}

}  // namespace vurn
