// The text cursor: where its bar stands, its scan lines and colour, its blink, and the
// steady cursor that screenshots show; none in the graphics modes.
#include "console/cursor_overlay.h"

#include <png.h>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "console/png.h"

namespace vurn {
namespace {

// A tuple lets a test compare a whole colour in one EXPECT_EQ.
std::tuple<int, int, int> rgb(Rgb c) { return {c.r, c.g, c.b}; }

class CursorTest : public ::testing::Test {
 protected:
  CursorTest() {
    console.screenMode(ScreenMode::Text40);
    console.cursorVisible(true);
    console.cursorScanLines(6, 7);
  }
  HeadlessFrontend frontend;
  Console console{frontend};
};

TEST_F(CursorTest, StandsWhereTheNextCharacterGoesInTheForegroundColour) {
  console.colorText(14, 1, 1);
  console.cls();
  console.locate(3, 5);
  console.print("AB");
  const auto bar = cursorBar(console.screen());
  ASSERT_TRUE(bar);
  // Printing AB from column 5 leaves the cursor in column 7, whose first pixel is (7 - 1) * 8 =
  // 48. Row 3 starts at (3 - 1) * 8 = 16 in the same way.
  EXPECT_EQ(bar->x, 6 * 8);
  EXPECT_EQ(bar->y, 2 * 8);
  EXPECT_EQ(bar->colour, 14);
  const Screen& screen = console.screen();
  EXPECT_EQ(rgb(shownRgb(screen, bar, 48, 16 + 6)), rgb(rgbiColour(14)));
  EXPECT_EQ(rgb(shownRgb(screen, bar, 55, 16 + 7)), rgb(rgbiColour(14)));
  EXPECT_EQ(rgb(shownRgb(screen, bar, 48, 16 + 5)), rgb(rgbiColour(1)));  // above the scan lines: paper
  EXPECT_EQ(rgb(shownRgb(screen, bar, 56, 16 + 6)), rgb(rgbiColour(1)));  // the next cell
}

struct ScanLineCase {
  int start, stop;
  unsigned lines;
};

class CursorScanLines : public CursorTest, public ::testing::WithParamInterface<ScanLineCase> {};

TEST_P(CursorScanLines, CoverTheirLinesOfTheCell) {
  console.cursorScanLines(GetParam().start, GetParam().stop);
  const auto bar = cursorBar(console.screen());
  if (GetParam().lines == 0) {
    EXPECT_FALSE(bar);
  } else {
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->lines, GetParam().lines);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, CursorScanLines,
                         ::testing::Values(ScanLineCase{6, 7, 0xC0}, ScanLineCase{0, 7, 0xFF},
                                           ScanLineCase{3, 3, 0x08}, ScanLineCase{7, 1, 0x83},
                                           ScanLineCase{12, 13, 0}));

TEST_F(CursorTest, ShowsOnlyInTheTextModesWhenVisible) {
  // Visibility outlasts a mode change: the bar set up in Text40 still shows here without another
  // cursorVisible call.
  console.screenMode(ScreenMode::Text80);
  EXPECT_TRUE(cursorBar(console.screen()));
  console.cursorVisible(false);
  EXPECT_FALSE(cursorBar(console.screen()));
  console.cursorVisible(true);
  console.screenMode(ScreenMode::Graphics320);
  EXPECT_FALSE(cursorBar(console.screen()));
  EXPECT_THROW(console.cursorScanLines(0, 32), ConsoleError);
}

TEST_F(CursorTest, MovingTheCursorChangesThePictureShown) {
  // locate writes no character, yet the version must change, or code that compares versions would
  // go on showing the bar in its old cell.
  const auto before = console.screen().version();
  console.locate(10, 10);
  EXPECT_NE(console.screen().version(), before);
}

TEST(CursorBlink, SixteenFramesOnSixteenOff) {
  const double frame = 1000.0 / 60;
  // The samples lie half a frame from each switch, so rounding cannot tip them over. From frame
  // 20, in the dark half, the next switch is at frame 32.
  EXPECT_TRUE(cursorBlinkOn(0));
  EXPECT_TRUE(cursorBlinkOn(15.5 * frame));
  EXPECT_FALSE(cursorBlinkOn(16.5 * frame));
  EXPECT_FALSE(cursorBlinkOn(31.5 * frame));
  EXPECT_TRUE(cursorBlinkOn(32.5 * frame));
  EXPECT_NEAR(nextCursorBlinkMs(20 * frame), 32 * frame, 1e-9);
}

// A screenshot (the headless run's `shot`) has the cursor on, whatever the blink.
TEST_F(CursorTest, ScreenshotsShowItSteady) {
  console.colorText(15, 1, 1);
  console.cls();
  console.locate(2, 1);
  const std::string path = std::string(VURN_TEST_OUTPUT) + "/cursor_shot.png";
  writePng(console.screen(), path);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  // The format must be set before PNG_IMAGE_SIZE, which works out the buffer size from it.
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  auto at = [&](int x, int y) { return rgb[(static_cast<std::size_t>(y) * 320 + x) * 3 + 2]; };
  EXPECT_EQ(at(0, 8 + 6), rgbiColour(15).b);
  EXPECT_EQ(at(0, 8 + 5), rgbiColour(1).b);
}

}  // namespace
}  // namespace vurn
