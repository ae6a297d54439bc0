// The screen as the window shows it: one 0xAARRGGBB pixel per screen pixel.
#pragma once

#include <cstdint>
#include <vector>

namespace vurn {

class Screen;

// Fills `out` with width x height pixels, row by row, in the colours the screen's
// registers give them.
void screenToArgb(const Screen& screen, std::vector<std::uint32_t>& out);

// Where the picture goes inside an output of outWidth x outHeight pixels: the 4:3 shape of
// a colour monitor, centred; with `integer` every screen pixel gets the same whole number
// of output pixels across and down, at the nearest such shape to 4:3 that fits.
struct PictureRect {
  int x, y, width, height;
};
PictureRect pictureRect(int outWidth, int outHeight, int screenWidth, int screenHeight, bool integer);

}  // namespace vurn
