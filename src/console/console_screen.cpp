// The console's screen-mode, colour and text services: each runs any key trap that is due first.
#include <string>

#include "console/console.h"
#include "console/graphics.h"
#include "console/numbers.h"
#include "console/text.h"

namespace vurn {

namespace {

// Both bounds are allowed values. A border of 16 against 0..15 throws "Illegal function call:
// border 16 is outside 0..15". Callers check before they change any colour, so a rejected call
// leaves the colours as they were.
void checkRange(const char* what, int value, int low, int high) {
  if (value < low || value > high) {
    throw ConsoleError(std::string("Illegal function call: ") + what + " " + std::to_string(value) +
                       " is outside " + std::to_string(low) + ".." + std::to_string(high));
  }
}

}  // namespace

void Console::screenMode(ScreenMode mode) {
  serviceTraps();
  // The mode changes before the two cursors are reset, so that both start afresh on the new mode's
  // screen.
  screen_->setMode(mode);
  text_->reset();
  graphics_->resetCursor();
}

void Console::colorGraphics(int background, int palette) {
  serviceTraps();
  // Tested after the trap point, because a handler that has just run may have switched the mode.
  if (screen_->mode() != ScreenMode::Graphics320) {
    throw ConsoleError("Illegal function call: background and palette need the 320x200 graphics mode");
  }
  checkRange("background", background, 0, 255);
  // Both values are checked before either is set, so a bad palette does not leave a new background
  // behind. Values from 2 to 255 also pass and reach the Screen unchanged.
  checkRange("palette", palette, 0, 255);
  screen_->setGraphicsColours(background, palette);
}

void Console::colorText(int foreground, int background, int border) {
  serviceTraps();
  if (!screen_->isText()) {
    throw ConsoleError("Illegal function call: text colours need a text mode");
  }
  // Only the border is checked here; foreground and background go to the TextCursor as given.
  checkRange("border", border, 0, 15);
  text_->setColours(foreground, background);
  screen_->setBorder(border);
}

void Console::cls() {
  serviceTraps();
  text_->clear();
  // Clearing text does not touch the graphics cursor, which is a separate position and needs its
  // own reset.
  graphics_->resetCursor();
}

void Console::locate(int row, int column) {
  serviceTraps();
  text_->locate(row, column);
}

void Console::cursorVisible(bool visible) {
  serviceTraps();
  text_->setVisible(visible);
}

void Console::cursorScanLines(int start, int stop) {
  serviceTraps();
  text_->setScanLines(start, stop);
}

void Console::print(std::string_view item) {
  serviceTraps();
  text_->print(item);
}

void Console::printNumber(float value) {
  serviceTraps();
  // The number is printed as one item, so it follows the same wrapping rule as a string and is not
  // split where it would fit on the next row.
  text_->print(formatNumber(value));
}

void Console::printComma() {
  serviceTraps();
  text_->comma();
}

void Console::printSpc(int n) {
  serviceTraps();
  text_->spc(n);
}

void Console::printTab(int column) {
  serviceTraps();
  text_->tab(column);
}

// Formatted fields go out character by character: no look-ahead for the end of the row.
void Console::printUsing(std::string_view format, float value) {
  serviceTraps();
  text_->write(formatUsing(format, value));
}

void Console::printUsing(std::string_view format, std::string_view s) {
  serviceTraps();
  text_->write(formatUsingString(format, s));
}

void Console::printUsingAll(std::string_view format, const std::vector<UsingValue>& values) {
  serviceTraps();
  // The whole output is built before the first character is written, so an error thrown while
  // formatting leaves the screen untouched.
  text_->write(formatUsingAll(format, values));
}

void Console::endLine() {
  serviceTraps();
  text_->endLine();
}

// Made of three services, each with its own trap point: a handler may run between them, and one
// that moves the cursor moves this text too. Callers that need the line whole can hold the traps
// with deferTraps().
void Console::printLine(int row, int column, std::string_view text) {
  locate(row, column);
  print(text);
  endLine();
}

int Console::row() const { return text_->row(); }

int Console::column() const { return text_->column(); }

}  // namespace vurn
