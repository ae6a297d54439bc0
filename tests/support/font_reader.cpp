// Matching 8x8 cells against the screen font.
#include "font_reader.h"

#include "console/font.h"

namespace vurn {

namespace {

// Turns pixels back into text by packing each 8x8 cell into a glyph and looking for the same bits
// among the font's printable characters.
char readCell(const std::vector<std::uint32_t>& pixels, int width, int x, int y, std::uint32_t paper) {
  Glyph cell{};
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const std::size_t at = static_cast<std::size_t>(y + row) * width + x + column;
      // The column test keeps a cell past the right edge from taking ink from the next row; ink in
      // columns 0 and 7 alone gives 0x81.
      if (x + column < width && at < pixels.size() && pixels[at] != paper) {
        cell[row] = static_cast<std::uint8_t>(cell[row] | (0x80 >> column));
      }
    }
  }
  for (int code = 32; code < 127; ++code) {
    if (glyph(static_cast<unsigned char>(code)) == cell) return static_cast<char>(code);
  }
  return '?';
}

}  // namespace

std::string readText(const std::vector<std::uint32_t>& pixels, int width, int x, int y, int columns,
                     std::uint32_t paper) {
  std::string text;
  for (int i = 0; i < columns; ++i) text += readCell(pixels, width, x + 8 * i, y, paper);
  // For all spaces the search gives npos, and adding 1 wraps to 0, leaving an empty string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace vurn
