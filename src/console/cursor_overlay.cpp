// Where the text cursor shows, how it blinks, and laying it over a picture.
#include "console/cursor_overlay.h"

#include <cmath>

namespace vurn {

namespace {

constexpr int cellSize = 8;
constexpr double blinkMs = 16 * 1000.0 / 60;  // 16 frames of a 60 Hz display

// The scan lines from start to stop; a start below the stop wraps round the bottom of
// the cell to its top, as the adapter draws it. Lines past 7 are off the cell.
std::uint8_t scanLines(int start, int stop) {
  std::uint8_t lines = 0;
  for (int line = 0; line < cellSize; ++line) {
    const bool on = start <= stop ? line >= start && line <= stop : line >= start || line <= stop;
    if (on) lines = static_cast<std::uint8_t>(lines | (1u << line));
  }
  return lines;
}

}  // namespace

std::optional<CursorBar> cursorBar(const Screen& screen) {
  const CursorRegister& c = screen.cursor();
  if (!screen.isText() || !c.visible) return std::nullopt;
  CursorBar bar;
  bar.x = (c.column - 1) * cellSize;
  bar.y = (c.row - 1) * cellSize;
  bar.lines = scanLines(c.startLine, c.stopLine);
  bar.colour = c.colour;
  if (bar.lines == 0) return std::nullopt;
  return bar;
}

bool cursorBlinkOn(double ms) { return static_cast<long long>(std::floor(ms / blinkMs)) % 2 == 0; }

double nextCursorBlinkMs(double ms) { return (std::floor(ms / blinkMs) + 1) * blinkMs; }

Rgb shownRgb(const Screen& screen, const std::optional<CursorBar>& bar, int x, int y) {
  if (bar && bar->covers(x, y)) return rgbiColour(bar->colour);
  return screen.rgb(x, y);
}

void overlayCursor(const CursorBar& bar, const Screen& screen, std::vector<std::uint32_t>& argb) {
  const Rgb c = rgbiColour(bar.colour);
  const std::uint32_t pixel = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  for (int line = 0; line < cellSize; ++line) {
    if (((bar.lines >> line) & 1) == 0) continue;
    const int y = bar.y + line;
    for (int x = bar.x; x < bar.x + bar.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * screen.width() + x;
      if (x < screen.width() && y < screen.height() && at < argb.size()) argb[at] = pixel;
    }
  }
}

}  // namespace vurn
