// The screen as a front end shows it (the window, the browser's canvas): one 0xAARRGGBB pixel
// per screen pixel, and the picture last shown, so that a screen redrawn without a visible
// change costs no frame.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "console/screen.h"

namespace vurn {

// The window colour (0xAARRGGBB) of one of the sixteen RGBI colours.
std::uint32_t rgbiArgb(int index);

// The window colour of each stored pixel value (0..15) in the screen's mode and registers.
std::array<std::uint32_t, 16> valueColours(const Screen& screen);

// Fills `out` with width x height pixels, row by row, in the colours the screen's
// registers give them.
void screenToArgb(const Screen& screen, std::vector<std::uint32_t>& out);

// The picture in the window: its pixel values, their colours, the border around them and the
// text cursor's register (the cursor is laid over the pixels, never drawn into them).
// The idle control room redraws its needles in place every pass; comparing 64,000 bytes
// costs microseconds, presenting a frame milliseconds.
class ShownPicture {
 public:
  // Whether the window would show anything else if `screen` were presented now.
  bool differs(const Screen& screen) const;
  // Remembers `screen` as the picture presented.
  void take(const Screen& screen);

 private:
  int width_ = 0;
  int height_ = 0;
  std::uint32_t border_ = 0;
  std::array<std::uint32_t, 16> colours_{};
  std::vector<std::uint8_t> pixels_;
  CursorRegister cursor_;
};

// Where the picture goes inside an output of outWidth x outHeight pixels: the 4:3 shape of
// a colour monitor, centred; with `integer` every screen pixel gets the same whole number
// of output pixels across and down, at the nearest such shape to 4:3 that fits.
// `stripRows` more rows of the picture's height go below it (the bridge strip), and the
// two are centred together.
struct PictureRect {
  int x, y, width, height;
};
PictureRect pictureRect(int outWidth, int outHeight, int screenWidth, int screenHeight, bool integer,
                        int stripRows = 0);

// The strip of `stripRows` screen rows right under the picture, as wide as it.
PictureRect stripRect(const PictureRect& picture, int screenHeight, int stripRows);

// The window's height for a width-`width` picture of 4:3 with the strip under it.
int windowHeight(int width, int screenHeight, int stripRows);

}  // namespace vurn
