// Turning the screen memory into the window's pixels, and placing the picture in the window.
#include "console/frame.h"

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

std::uint32_t rgbiArgb(int index) { return argb(rgbiColour(index)); }

std::array<std::uint32_t, 16> valueColours(const Screen& screen) {
  std::array<std::uint32_t, 16> colours{};
  for (int value = 0; value < 16; ++value) colours[value] = argb(rgbiColour(screen.valueColour(value)));
  return colours;
}

void screenToArgb(const Screen& screen, std::vector<std::uint32_t>& out) {
  const std::vector<std::uint8_t>& pixels = screen.pixels();
  out.resize(pixels.size());
  // Every pixel of one value shows the same colour: one look-up a pixel.
  const std::array<std::uint32_t, 16> colours = valueColours(screen);
  std::uint32_t* to = out.data();
  for (std::uint8_t value : pixels) *to++ = colours[value & 15];
}

bool ShownPicture::differs(const Screen& screen) const {
  return screen.width() != width_ || screen.height() != height_ ||
         argb(rgbiColour(screen.border())) != border_ || valueColours(screen) != colours_ ||
         screen.cursor() != cursor_ || screen.pixels() != pixels_;
}

void ShownPicture::take(const Screen& screen) {
  width_ = screen.width();
  height_ = screen.height();
  border_ = argb(rgbiColour(screen.border()));
  colours_ = valueColours(screen);
  pixels_ = screen.pixels();
  cursor_ = screen.cursor();
}

PictureRect pictureRect(int outWidth, int outHeight, int screenWidth, int screenHeight, bool integer,
                        int stripRows) {
  // How tall one screen pixel is for its width on a 4:3 monitor (1.2 at 320x200).
  const double pixelAspect = 0.75 * screenWidth / screenHeight;
  if (integer) {
    for (int across = std::max(1, outWidth / screenWidth); across >= 1; --across) {
      int down = std::max(1, static_cast<int>(std::lround(across * pixelAspect)));
      int w = screenWidth * across;
      int h = screenHeight * down;
      int under = stripRows * down;
      if (w <= outWidth && h + under <= outHeight) return {(outWidth - w) / 2, (outHeight - h - under) / 2, w, h};
    }
  }
  // The picture's share of the height (all of it without a strip: whole numbers times the
  // rows over the rows are exact).
  const double room = static_cast<double>(outHeight) * screenHeight / (screenHeight + stripRows);
  int w = std::min(outWidth, static_cast<int>(std::lround(room * 4.0 / 3.0)));
  int h = std::min(outHeight, static_cast<int>(std::lround(w * 3.0 / 4.0)));
  const int under = stripRect({0, 0, w, h}, screenHeight, stripRows).height;
  return {(outWidth - w) / 2, (outHeight - h - under) / 2, w, h};
}

PictureRect stripRect(const PictureRect& picture, int screenHeight, int stripRows) {
  const int height = static_cast<int>(std::lround(static_cast<double>(picture.height) * stripRows / screenHeight));
  return {picture.x, picture.y + picture.height, picture.width, height};
}

int windowHeight(int width, int screenHeight, int stripRows) {
  const int picture = static_cast<int>(std::lround(width * 3.0 / 4.0));
  return picture + stripRect({0, 0, width, picture}, screenHeight, stripRows).height;
}

}  // namespace vurn
