// The window's picture: the screen's colours pixel for pixel, a new frame only for a visible
// change, and its 4:3 place in the window.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "console/screen.h"
#include "console/frame.h"

namespace vurn {
namespace {

TEST(Frame, EveryPixelShowsTheColourItsRegistersGive) {
  for (ScreenMode mode : {ScreenMode::Graphics320, ScreenMode::Text40, ScreenMode::Text80,
                          ScreenMode::Graphics640}) {
    Screen screen;
    screen.setMode(mode);
    if (mode == ScreenMode::Graphics320) screen.setGraphicsColours(9, 0);
    for (int y = 0; y < screen.height(); ++y) {
      for (int x = 0; x < screen.width(); ++x) screen.setPixel(x, y, (x * 7 + y * 3) % 16);
    }
    std::vector<std::uint32_t> frame;
    screenToArgb(screen, frame);
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(screen.width() * screen.height()));
    for (int y = 0; y < screen.height(); ++y) {
      for (int x = 0; x < screen.width(); ++x) {
        Rgb c = screen.rgb(x, y);
        std::uint32_t expected = 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b;
        ASSERT_EQ(frame[y * screen.width() + x], expected) << x << "," << y;
      }
    }
  }
}

// The idle control room redraws its needles in place every pass: the same picture costs no
// frame, while a pixel, a colour register or the border changed is shown.
TEST(Frame, OnlyAVisibleChangeAsksForANewFrame) {
  Screen screen;
  screen.setMode(ScreenMode::Graphics320);
  screen.setGraphicsColours(1, 0);
  screen.setPixel(0, 0, 1);
  ShownPicture shown;
  EXPECT_TRUE(shown.differs(screen));  // nothing shown yet
  shown.take(screen);
  screen.setPixel(10, 10, 3);
  screen.setPixel(10, 10, 0);  // drawn and erased: the version moved, the picture did not
  EXPECT_FALSE(shown.differs(screen));

  Screen pixel = screen;
  pixel.setPixel(319, 199, 2);
  Screen palette = screen;
  palette.setGraphicsColours(1, 1);
  Screen background = screen;
  background.setGraphicsColours(4, 0);  // the border too
  Screen mode = screen;
  mode.setMode(ScreenMode::Text40);
  for (const Screen* changed : {&pixel, &palette, &background, &mode}) EXPECT_TRUE(shown.differs(*changed));

  // In a text mode the cursor lies over the picture: moving it is a change.
  shown.take(mode);
  Screen cursor = mode;
  CursorRegister moved = cursor.cursor();
  moved.column += 1;
  cursor.setCursor(moved);
  EXPECT_TRUE(shown.differs(cursor));
}

struct PlaceCase {
  int outWidth, outHeight, screenWidth;
  bool integer;
  PictureRect expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << "window " << c.outWidth << "x" << c.outHeight << ", screen " << c.screenWidth << " wide"
      << (c.integer ? ", whole pixels" : "");
}

class PicturePlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PicturePlace, KeepsTheMonitorShapeCentred) {
  const PlaceCase& c = GetParam();
  PictureRect r = pictureRect(c.outWidth, c.outHeight, c.screenWidth, 200, c.integer);
  EXPECT_EQ(r.x, c.expected.x);
  EXPECT_EQ(r.y, c.expected.y);
  EXPECT_EQ(r.width, c.expected.width);
  EXPECT_EQ(r.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PicturePlace,
    ::testing::Values(PlaceCase{960, 720, 320, false, {0, 0, 960, 720}},
                      PlaceCase{1920, 1080, 320, false, {240, 0, 1440, 1080}},  // bars at the sides
                      PlaceCase{800, 900, 640, false, {0, 150, 800, 600}},      // bars above and below
                      // Whole pixels: 4 across and 5 down at 320x200, 2 and 5 at 640x200.
                      PlaceCase{1920, 1080, 320, true, {320, 40, 1280, 1000}},
                      PlaceCase{1920, 1080, 640, true, {320, 40, 1280, 1000}},
                      PlaceCase{1600, 1200, 320, true, {0, 0, 1600, 1200}},   // exactly 4:3 at 5 x 6
                      PlaceCase{300, 200, 320, true, {16, 0, 267, 200}}));    // too small: fitted

// The bridge strip adds its rows under the picture: the window grows by them and the 4:3
// picture keeps the size it has without them.
TEST(PicturePlace, TheStripGoesUnderAPictureOfTheSameSize) {
  for (int scale = 1; scale <= 4; ++scale) {
    const int width = 320 * scale;
    const int height = windowHeight(width, 200, 20);
    EXPECT_EQ(windowHeight(width, 200, 0), 240 * scale);
    EXPECT_EQ(height, 264 * scale);
    const PictureRect picture = pictureRect(width, height, 320, 200, false, 20);
    const PictureRect strip = stripRect(picture, 200, 20);
    EXPECT_EQ((std::array{picture.x, picture.y, picture.width, picture.height}),
              (std::array{0, 0, width, 240 * scale}));
    EXPECT_EQ((std::array{strip.x, strip.y, strip.width, strip.height}),
              (std::array{0, 240 * scale, width, 24 * scale}));
  }
  // Whole pixels: one across and one down at the smallest window, the two centred together.
  const PictureRect picture = pictureRect(320, 264, 320, 200, true, 20);
  const PictureRect strip = stripRect(picture, 200, 20);
  EXPECT_EQ((std::array{picture.x, picture.y, picture.width, picture.height}), (std::array{0, 22, 320, 200}));
  EXPECT_EQ((std::array{strip.y, strip.height}), (std::array{222, 20}));
  // Full screen: the two fill the height, bars at the sides.
  const PictureRect wide = pictureRect(1920, 1080, 320, 200, false, 20);
  EXPECT_EQ((std::array{wide.x, wide.y, wide.width, wide.height}), (std::array{305, 0, 1309, 982}));
  EXPECT_EQ(stripRect(wide, 200, 20).height, 98);
}

}  // namespace
}  // namespace vurn
