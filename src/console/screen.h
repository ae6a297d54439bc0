// The screen memory: a plain buffer of pixel values in one of the four modes, plus the
// colour registers that turn a pixel value into one of the sixteen RGBI colours.
#pragma once

#include <cstdint>
#include <vector>

namespace vurn {

enum class ScreenMode {
  Graphics320,  // 320x200, four colours, 40x25 text
  Text40,       // 40x25 text with colours and border (drawn on a 320x200 raster)
  Text80,       // 80x25 text with colours and border (640x200 raster)
  Graphics640,  // 640x200, two colours
};

struct Rgb {
  std::uint8_t r, g, b;
};

// The sixteen RGBI colours; dark yellow (6) is shown as brown.
Rgb rgbiColour(int index);

// The text cursor as the display adapter holds it: its cell, whether it shows, the scan
// lines (0..7 of the cell, top first) it covers and its colour (an RGBI index).
struct CursorRegister {
  bool visible = false;
  int row = 1;
  int column = 1;
  int startLine = 6;
  int stopLine = 7;
  int colour = 7;
  bool operator==(const CursorRegister&) const = default;
};

class Screen {
 public:
  Screen();

  ScreenMode mode() const { return mode_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool isText() const { return mode_ == ScreenMode::Text40 || mode_ == ScreenMode::Text80; }

  // Selects a mode and clears the screen.
  void setMode(ScreenMode mode);
  // Graphics 320x200: background value (low four bits the colour, 8 or more or bit 4 the
  // intense palette) and palette 0 or 1.
  void setGraphicsColours(int background, int palette);
  void setBorder(int colour) { border_ = colour & 15; touch(); }
  int border() const;

  // Pixel values: 0..3 in 320x200 graphics, 0..1 in 640x200, RGBI indices 0..15 in text modes.
  int pixel(int x, int y) const {         // -1 off screen
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
  }
  // Ignored off screen; the value cut to the mode's range. Inline: drawing is mostly this.
  void setPixel(int x, int y, int value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = static_cast<std::uint8_t>(storedValue(value));
    ++version_;
  }
  // Pixels left..right of row y set to one value, clipped to the screen.
  void fillSpan(int y, int left, int right, int value);
  int storedValue(int value) const {      // what setPixel keeps of a value in this mode
    switch (mode_) {
      case ScreenMode::Graphics320: return value & 3;
      case ScreenMode::Graphics640: return value > 0 ? 1 : 0;  // colours above 1 act as 1
      default: return value & 15;
    }
  }
  void fill(int value);
  std::vector<std::uint8_t>& pixels() { touch(); return pixels_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  // The RGBI colour index (0..15) a pixel shows.
  int colourIndex(int x, int y) const;
  // The RGBI colour index (0..15) a stored pixel value shows in the current mode and colours.
  int valueColour(int value) const;
  Rgb rgb(int x, int y) const { return rgbiColour(colourIndex(x, y)); }

  // The cursor the text modes show over the picture (never drawn into the pixels).
  void setCursor(const CursorRegister& cursor);
  const CursorRegister& cursor() const { return cursor_; }

  // Counts changes, so a front end presents only a changed picture.
  std::uint64_t version() const { return version_; }
  void touch() { ++version_; }

 private:
  ScreenMode mode_ = ScreenMode::Text40;
  int width_ = 320;
  int height_ = 200;
  int background_ = 0;
  int palette_ = 1;
  bool intense_ = true;
  int border_ = 0;
  CursorRegister cursor_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 0;
};

}  // namespace vurn
