// The screen's 8x8 character set: code page 437 shapes, drawn afresh for this game.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vurn {

// Eight rows, top first; bit 7 of a row is the leftmost pixel of the cell.
using Glyph = std::array<std::uint8_t, 8>;

struct Font {
  std::array<Glyph, 256> glyphs{};
  std::array<bool, 256> drawn{};  // false: the code shows as a blank cell
};

// The screen font, read once from the glyph table on first use.
const Font& screenFont();
inline const Glyph& glyph(unsigned char code) { return screenFont().glyphs[code]; }

// Reads glyph bands: a line ": c1 c2 ..." lists character codes, the next eight lines give
// one row of each glyph as 8 characters of '#' (ink) and '.' (paper), separated by spaces.
// Lines starting "//" and blank lines are skipped. A fault throws ConsoleError naming
// `name` and the line.
Font parseFont(std::string_view text, std::string_view name);

// The glyph bands of the screen font.
extern const std::string_view screenFontText;

}  // namespace vurn
