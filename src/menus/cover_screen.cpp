// The cover screen's page: heading, row labels, random cells and the one highlighted cell.
#include "menus/cover_screen.h"

#include "console/numbers.h"
#include "controlroom/dispatcher.h"

namespace vurn {

namespace {

constexpr int black = 0, white = 7;
constexpr int firstRow = 4, lastRow = 22;
constexpr int cellColumns[] = {13, 28, 43, 58, 73};

// Colours of the text that follows; the border stays as it is.
void colours(Console& console, int foreground, int background) {
  console.colorText(foreground, background, console.screen().border());
}

void printHeadings(Console& console) {
  console.printLine(1, 1, "L77: (F3) 24,20-18,41-5");
  colours(console, black, white);
  console.printLine(3, 1, "               D             E              F              G               H    ");
  colours(console, white, black);
  for (int row = firstRow; row <= lastRow; ++row) {
    colours(console, black, white);
    console.locate(row, 1);
    console.printUsing("####", static_cast<float>(row));
    console.print("  ");
    console.endLine();
    colours(console, white, black);
  }
}

void printCells(Console& console) {
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column : cellColumns) {
      console.locate(row, column);
      const float hundreds = console.rnd() * 300;
      const float tenth = console.rnd() / 10;
      console.printUsing("###.##", hundreds + tenth);
      console.endLine();
    }
  }
}

// quirk: the row is rounded from 5 + 15 x RND, so rows 5 and 20 come up half as often as
// the rows between; the highlighted cell covers the number of column 43 in its row.
void printHighlightedCell(Console& console) {
  const int row = cint(console.rnd() * 15 + 5);
  console.locate(row, 40);
  colours(console, black, white);
  console.print("    39.95  ");
  console.endLine();
  colours(console, white, black);
}

}  // namespace

void coverScreen(Game& game) {
  Console& console = game.console;
  console.screenMode(ScreenMode::Text80);
  printHeadings(console);
  printCells(console);
  printHighlightedCell(console);
  console.locate(24, 26);
  console.print("Do you want to exit ? (Y/N)");
  if (console.waitKey() == "Y") endProgram(game);
  console.screenMode(ScreenMode::Graphics320);
  leaveFor(ScreenId::controlRoom);
}

}  // namespace vurn
