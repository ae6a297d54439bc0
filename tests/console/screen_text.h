// Reads printed text back from the screen's pixels, for tests of the text services.
#pragma once

#include <string>

#include "console/font.h"
#include "console/screen.h"

namespace vurn::testing {

// The characters of a text row, matched cell by cell against the font ('?' where no glyph
// of space..'~' matches), trailing spaces dropped. `paper` is the pixel value of the paper.
inline std::string rowText(const Screen& screen, int row, int paper = 0) {
  std::string text;
  for (int column = 1; column <= screen.width() / 8; ++column) {
    Glyph cell{};
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (screen.pixel((column - 1) * 8 + x, (row - 1) * 8 + y) != paper) cell[y] |= 0x80 >> x;
      }
    }
    char found = '?';
    for (int code = 32; code < 127; ++code) {
      if (glyph(static_cast<unsigned char>(code)) == cell) found = static_cast<char>(code);
    }
    text += found;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace vurn::testing
