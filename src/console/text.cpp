// PRINT's cursor: items, zones, SPC, TAB, line ends, wrapping and the scroll of rows 1..24.
#include "console/text.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "console/console.h"
#include "console/font.h"
#include "console/screen.h"

namespace vurn {

namespace {

constexpr int cellSize = 8;
constexpr int zoneWidth = 14;
constexpr int lastScrollingRow = 24;
constexpr int lastRow = 25;

}  // namespace

TextCursor::TextCursor(Screen& screen) : screen_(screen) {}

// Touches only the cursor's state, not the pixels; clear() is the one that fills the screen, and
// it keeps the colours.
void TextCursor::reset() {
  foreground_ = 7;
  background_ = 0;
  row_ = 1;
  column_ = 1;
  pastEdge_ = false;
  showCursor();
}

void TextCursor::clear() {
  screen_.fill(paper());
  row_ = 1;
  column_ = 1;
  pastEdge_ = false;
  showCursor();
}

void TextCursor::setColours(int foreground, int background) {
  if (foreground < 0 || foreground > 31 || background < 0 || background > 15) {
    throw ConsoleError("Illegal function call: text colours " + std::to_string(foreground) + "," +
                       std::to_string(background) + " (foreground 0..31, background 0..15)");
  }
  foreground_ = foreground;
  // Background 12 is kept as 4, so background() may return less than was asked for.
  background_ = background % 8;
  showCursor();
}

void TextCursor::setVisible(bool visible) {
  visible_ = visible;
  showCursor();
}

void TextCursor::setScanLines(int start, int stop) {
  if (start < 0 || start > 31 || stop < 0 || stop > 31) {
    throw ConsoleError("Illegal function call: cursor scan lines " + std::to_string(start) + "," +
                       std::to_string(stop) + " (0..31)");
  }
  startLine_ = start;
  stopLine_ = stop;
  showCursor();
}

// The range test comes first, so a throw leaves the cursor where it was. Dropping pastEdge_ makes
// the next character land in the cell asked for instead of wrapping.
void TextCursor::locate(int row, int column) {
  if (row < 1 || row > lastRow || column < 1 || column > width()) {
    throw ConsoleError("Illegal function call: LOCATE " + std::to_string(row) + "," +
                       std::to_string(column) + " is off the " + std::to_string(width()) +
                       "-column screen");
  }
  row_ = row;
  column_ = column;
  pastEdge_ = false;
  showCursor();
}

void TextCursor::print(std::string_view item) {
  const int size = static_cast<int>(item.size());
  // column_ - 1 cells are already used: at column 35 of 40, 6 characters just fit and 7 move down.
  // Past the edge no feed is made here, because putChar makes it before the next character.
  if (!pastEdge_ && column_ != 1 && row_ != lastRow && column_ - 1 + size > width()) lineFeed();
  write(item);
}

void TextCursor::write(std::string_view text) {
  for (char c : text) putChar(static_cast<unsigned char>(c));
}

void TextCursor::comma() {
  const int nextZone = (column() - 1) / zoneWidth + 1;
  // Only whole zones count: 40 columns hold two and 80 hold five, so a comma from column 15 of 40
  // or column 57 of 80 ends the line. From column 5 it writes 10 spaces and reaches column 15.
  if (nextZone >= width() / zoneWidth) {
    endLine();
    return;
  }
  write(std::string(nextZone * zoneWidth + 1 - column(), ' '));
}

void TextCursor::spc(int n) { write(std::string(std::max(n, 0) % width(), ' ')); }

void TextCursor::tab(int column) {
  // On 40 columns, TAB 45 becomes column 5. When the cursor is already beyond the target, endLine
  // puts it in column 1, so the count of spaces below is never negative.
  const int target = column < 1 ? 1 : (column - 1) % width() + 1;
  if (this->column() > target) endLine();
  write(std::string(target - this->column(), ' '));
}

// After a row filled to its last column, this makes the one pending move down and no blank row
// follows.
void TextCursor::endLine() { lineFeed(); }

// Works on the cursor's own row: the row CSRLIN reports past the edge of row 24 or 25 is
// already the row the next character would take.
void TextCursor::eraseBack() {
  // Past the edge, column_ still names the last cell written, so dropping the flag is enough to
  // stand on it.
  if (pastEdge_) {
    pastEdge_ = false;
  } else if (column_ > 1) {
    --column_;
  } else {
    row_ = std::max(1, row_ - 1);
    column_ = width();
  }
  drawCell(row_, column_, ' ');
  showCursor();
}

// Gives the row lineFeed would move to: 24 when the edge was passed on row 24 or 25.
int TextCursor::row() const { return pastEdge_ ? std::min(row_ + 1, lastScrollingRow) : row_; }

int TextCursor::column() const { return pastEdge_ ? 1 : column_; }

int TextCursor::width() const { return screen_.width() / cellSize; }

void TextCursor::putChar(unsigned char code) {
  if (pastEdge_) lineFeed();
  drawCell(row_, column_, code);
  // The wrap waits for the next character, so filling the last column of row 24 does not scroll by
  // itself.
  if (column_ == width()) {
    pastEdge_ = true;
  } else {
    ++column_;
  }
  showCursor();
}

// A line end on row 24 or 25 scrolls rows 1..24 (row 25 keeps its text); the cursor stays on 24.
void TextCursor::lineFeed() {
  if (row_ >= lastScrollingRow) {
    scrollUp();
    row_ = lastScrollingRow;
  } else {
    ++row_;
  }
  column_ = 1;
  pastEdge_ = false;
  showCursor();
}

void TextCursor::scrollUp() {
  auto& pixels = screen_.pixels();
  const std::size_t rowBytes = static_cast<std::size_t>(screen_.width()) * cellSize;
  const std::size_t areaBytes = rowBytes * lastScrollingRow;
  // Rows 2..24 move up over 1..23. The two ranges overlap, which memmove allows and memcpy does
  // not.
  std::memmove(pixels.data(), pixels.data() + rowBytes, areaBytes - rowBytes);
  std::fill(pixels.begin() + static_cast<std::ptrdiff_t>(areaBytes - rowBytes),
            pixels.begin() + static_cast<std::ptrdiff_t>(areaBytes),
            static_cast<std::uint8_t>(paper()));
}

void TextCursor::drawCell(int row, int column, unsigned char code) {
  const Glyph& g = glyph(code);
  const std::uint8_t inkValue = static_cast<std::uint8_t>(ink());
  const std::uint8_t paperValue = static_cast<std::uint8_t>(paper());
  auto& pixels = screen_.pixels();
  const int x0 = (column - 1) * cellSize;
  for (int y = 0; y < cellSize; ++y) {
    // One byte per pixel: row 2, column 3 on a 320-pixel screen starts at 8 * 320 + 16 = 2576.
    const std::size_t at = static_cast<std::size_t>((row - 1) * cellSize + y) * screen_.width() + x0;
    for (int x = 0; x < cellSize; ++x) {
      // Bit 0x80 is the leftmost pixel of the glyph's line.
      pixels[at + x] = (g[y] & (0x80 >> x)) != 0 ? inkValue : paperValue;
    }
  }
}

int TextCursor::ink() const {
  switch (screen_.mode()) {
    case ScreenMode::Graphics320: return 3;
    case ScreenMode::Graphics640: return 1;
    default: return foreground_ & 15;
  }
}

int TextCursor::paper() const { return screen_.isText() ? background_ : 0; }

void TextCursor::showCursor() {
  // Passes row() and column(), not the fields, so past the edge the cursor shows at the start of
  // the next row. Methods that change the cursor's state end by calling this.
  screen_.setCursor({visible_, row(), column(), startLine_, stopLine_, foreground_ & 15});
}

}  // namespace vurn
