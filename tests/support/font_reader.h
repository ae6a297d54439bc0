// Reading text back from pixels drawn in the screen font: what a player would read in the
// window's bridge strip or on a key card.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vurn {

// The `columns` characters whose 8x8 cells start at (x, y) in `pixels` (0xAARRGGBB or any
// other one value a pixel, `width` across): a pixel other than `paper` is ink. A cell that
// matches no printable character reads as '?'; trailing spaces are dropped.
std::string readText(const std::vector<std::uint32_t>& pixels, int width, int x, int y, int columns,
                     std::uint32_t paper);

}  // namespace vurn
