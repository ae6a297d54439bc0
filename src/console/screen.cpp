// The screen buffer in its four modes and the colour registers that give each pixel its colour.
#include "console/screen.h"

#include <algorithm>

namespace vurn {

namespace {

constexpr int whiteIndex = 15;

int rasterWidth(ScreenMode mode) {
  return mode == ScreenMode::Text80 || mode == ScreenMode::Graphics640 ? 640 : 320;
}

}  // namespace

Screen::Screen() : pixels_(static_cast<std::size_t>(width_) * height_, 0) {}

void Screen::setMode(ScreenMode mode) {
  mode_ = mode;
  width_ = rasterWidth(mode);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  // A mode set loads the adapter's start colours: black, the cyan/magenta/white set, intense.
  background_ = 0;
  palette_ = 1;
  intense_ = true;
  border_ = 0;
  touch();
}

void Screen::setGraphicsColours(int background, int palette) {
  background_ = background & 15;
  // Bit 4 selects the intense set; so does any value of 8 or more (a bright background).
  intense_ = (background & 16) != 0 || background >= 8;
  palette_ = palette & 1;
  touch();
}

void Screen::setCursor(const CursorRegister& cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  if (isText()) touch();  // the picture shown has changed
}

int Screen::border() const {
  switch (mode_) {
    case ScreenMode::Graphics320: return background_;
    case ScreenMode::Graphics640: return 0;
    default: return border_;
  }
}

void Screen::fillSpan(int y, int left, int right, int value) {
  left = std::max(left, 0);
  right = std::min(right, width_ - 1);
  if (y < 0 || y >= height_ || left > right) return;
  const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
  std::fill(row + left, row + right + 1, static_cast<std::uint8_t>(storedValue(value)));
  touch();
}

void Screen::fill(int value) {
  std::fill(pixels_.begin(), pixels_.end(), static_cast<std::uint8_t>(storedValue(value)));
  touch();
}

int Screen::colourIndex(int x, int y) const {
  const int value = pixel(x, y);
  if (value < 0) return border();
  return valueColour(value);
}

int Screen::valueColour(int value) const {
  switch (mode_) {
    case ScreenMode::Graphics320:
      if ((value & 3) == 0) return background_;
      return 2 * (value & 3) + palette_ + (intense_ ? 8 : 0);
    case ScreenMode::Graphics640:
      return (value & 1) != 0 ? whiteIndex : 0;
    default:
      return value & 15;
  }
}

}  // namespace vurn
