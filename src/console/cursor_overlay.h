// The text cursor laid over the screen's picture: a bar in the cursor's colour over its
// scan lines of the cell it stands in, in the text modes only, blinking in the window and
// steady on in screenshots.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "console/screen.h"

namespace vurn {

struct CursorBar {
  int x = 0;
  int y = 0;                 // top of the cell
  int width = 8;
  std::uint8_t lines = 0;    // bit n set: scan line n of the cell is covered
  int colour = 7;            // RGBI index
  bool covers(int px, int py) const {
    const int line = py - y;
    return px >= x && px < x + width && line >= 0 && line < 8 && ((lines >> line) & 1) != 0;
  }
};

// The bar of a visible cursor in a text mode; nothing in the graphics modes or when hidden.
std::optional<CursorBar> cursorBar(const Screen& screen);

// A text-mode cursor blinks 16 display frames on and 16 off (at 60 frames a second).
bool cursorBlinkOn(double ms);
// When the blink next turns on or off, after `ms`.
double nextCursorBlinkMs(double ms);

// The colour a pixel shows with the cursor steady on: what screenshots record.
Rgb shownRgb(const Screen& screen, const std::optional<CursorBar>& bar, int x, int y);

// Paints the bar into a frame of 0xAARRGGBB pixels, row by row, as wide as the screen.
void overlayCursor(const CursorBar& bar, const Screen& screen, std::vector<std::uint32_t>& argb);

}  // namespace vurn
