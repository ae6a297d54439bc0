// Turning the screen memory into the window's pixels, and placing the picture in the window.
#include "console/sdl/frame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "console/screen.h"

namespace vurn {

namespace {

std::uint32_t argb(Rgb c) {
  return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

}  // namespace

void screenToArgb(const Screen& screen, std::vector<std::uint32_t>& out) {
  const int width = screen.width();
  const int height = screen.height();
  const std::vector<std::uint8_t>& pixels = screen.pixels();
  out.resize(pixels.size());
  // Every pixel of one value shows the same colour, so the registers are asked once a value.
  std::array<std::uint32_t, 256> colour{};
  std::array<bool, 256> known{};
  for (int y = 0; y < height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t value = pixels[row + x];
      if (!known[value]) {
        colour[value] = argb(rgbiColour(screen.colourIndex(x, y)));
        known[value] = true;
      }
      out[row + x] = colour[value];
    }
  }
}

PictureRect pictureRect(int outWidth, int outHeight, int screenWidth, int screenHeight, bool integer) {
  // How tall one screen pixel is for its width on a 4:3 monitor (1.2 at 320x200).
  const double pixelAspect = 0.75 * screenWidth / screenHeight;
  if (integer) {
    for (int across = std::max(1, outWidth / screenWidth); across >= 1; --across) {
      int down = std::max(1, static_cast<int>(std::lround(across * pixelAspect)));
      int w = screenWidth * across;
      int h = screenHeight * down;
      if (w <= outWidth && h <= outHeight) return {(outWidth - w) / 2, (outHeight - h) / 2, w, h};
    }
  }
  int w = std::min(outWidth, static_cast<int>(std::lround(outHeight * 4.0 / 3.0)));
  int h = std::min(outHeight, static_cast<int>(std::lround(w * 3.0 / 4.0)));
  return {(outWidth - w) / 2, (outHeight - h) / 2, w, h};
}

}  // namespace vurn
