// Screen modes, the colour registers and PNG pictures of the screen (with the whole character set).
#include "console/screen.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/png.h"
#include "console/text.h"

namespace vurn {
namespace {

// Drives a Screen through its modes and colour registers, then writes it out as PNG and reads the
// file back with libpng. A pixel holds a small value whose range depends on the mode, and the
// colour it shows is worked out from the registers on reading. The PNG tests draw text through a
// TextCursor bound to the screen, write the picture and compare it pixel by pixel with the
// screen's own colours. Pictures go to the folder VURN_TEST_OUTPUT, which is created when needed.
std::string outputPath(const std::string& name) {
  std::filesystem::create_directories(VURN_TEST_OUTPUT);
  return std::string(VURN_TEST_OUTPUT) + "/" + name;
}

// The colours pixel values 0..3 show in 320x200 after COLOR background, palette.
std::array<int, 4> shownColours(int background, int palette) {
  // A new Screen for each call keeps registers set by an earlier case from leaking into this one.
  Screen screen;
  screen.setMode(ScreenMode::Graphics320);
  screen.setGraphicsColours(background, palette);
  std::array<int, 4> shown{};
  for (int value = 0; value < 4; ++value) {
    screen.setPixel(value, 0, value);
    shown[value] = screen.colourIndex(value, 0);
  }
  return shown;
}

TEST(Screen, GraphicsPalettes) {
  struct Case { int background, palette; std::array<int, 4> shown; };
  // Backgrounds of 8 and more in this table also switch values 1 to 3 to their intense colours, 8
  // higher: 2, 4, 6 become 10, 12, 14. Only the low four bits give the background itself, so 16
  // shows colour 0 yet keeps the intense set. Palette 3 acts as palette 1.
  const Case cases[] = {
      {0, 0, {0, 2, 4, 6}},    {0, 1, {0, 3, 5, 7}},     {1, 0, {1, 2, 4, 6}},
      {1, 1, {1, 3, 5, 7}},    {8, 0, {8, 10, 12, 14}},  {8, 1, {8, 11, 13, 15}},
      {9, 0, {9, 10, 12, 14}}, {9, 1, {9, 11, 13, 15}},  {16, 1, {0, 11, 13, 15}},
      {17, 0, {1, 10, 12, 14}}, {6, 3, {6, 3, 5, 7}},    {31, 0, {15, 10, 12, 14}}};
  for (const Case& c : cases) {
    EXPECT_EQ(shownColours(c.background, c.palette), c.shown) << c.background << "," << c.palette;
  }
}

TEST(Screen, ModeSetLoadsTheIntenseCyanSetOnBlackAndClears) {
  Screen screen;
  screen.setMode(ScreenMode::Graphics320);
  // Registers and a pixel are changed first so that the second mode set has something to undo.
  screen.setGraphicsColours(9, 0);
  screen.setPixel(5, 5, 3);
  screen.setMode(ScreenMode::Graphics320);
  EXPECT_EQ(screen.pixel(5, 5), 0);
  // This looks at a separate screen: an explicit 0, 1 gives the dim set, with 7 for value 3,
  // whereas a mode set alone leaves 15, as checked below.
  EXPECT_EQ(shownColours(0, 1)[3], 7);
  screen.setPixel(5, 5, 3);
  EXPECT_EQ(screen.colourIndex(5, 5), 15);
  EXPECT_EQ(screen.border(), 0);
}

TEST(Screen, ModesKeepTheirOwnPixelValues) {
  Screen screen;
  EXPECT_EQ(screen.mode(), ScreenMode::Text40);
  screen.setMode(ScreenMode::Graphics640);
  EXPECT_EQ(screen.width(), 640);
  screen.setPixel(639, 199, 3);  // colours above 1 act as 1
  EXPECT_EQ(screen.pixel(639, 199), 1);
  EXPECT_EQ(screen.colourIndex(639, 199), 15);
  EXPECT_EQ(screen.colourIndex(0, 0), 0);
  screen.setMode(ScreenMode::Text80);
  screen.setPixel(10, 10, 6);
  // The text modes keep the full colour number in the pixel, so 6 stays 6, while 640x200 reduces
  // to 0 or 1 and 320x200 to 0..3.
  EXPECT_EQ(screen.colourIndex(10, 10), 6);
  screen.setBorder(1);
  EXPECT_EQ(screen.border(), 1);
  screen.setMode(ScreenMode::Graphics320);
  screen.setPixel(0, 0, 7);
  EXPECT_EQ(screen.pixel(0, 0), 3);
  // Reading off the screen gives -1, which no stored pixel value can be mistaken for.
  EXPECT_EQ(screen.pixel(320, 0), -1);
  EXPECT_EQ(screen.pixel(0, -1), -1);
  screen.setPixel(-1, 0, 3);  // off screen: ignored
}

TEST(Screen, RgbiColours) {
  // Bits 1, 2 and 4 add 0xAA of blue, green and red, and bit 8 adds 0x55 to all three. Colour 6 is
  // the exception: its green is 0x55, making brown where the rule would give dark yellow.
  const std::pair<int, Rgb> cases[] = {{0, {0, 0, 0}},          {1, {0, 0, 0xAA}},
                                       {6, {0xAA, 0x55, 0}},    {7, {0xAA, 0xAA, 0xAA}},
                                       {8, {0x55, 0x55, 0x55}}, {9, {0x55, 0x55, 0xFF}},
                                       {14, {0xFF, 0xFF, 0x55}}, {15, {0xFF, 0xFF, 0xFF}}};
  for (auto [index, rgb] : cases) {
    const Rgb got = rgbiColour(index);
    EXPECT_EQ((std::array<int, 3>{got.r, got.g, got.b}), (std::array<int, 3>{rgb.r, rgb.g, rgb.b}))
        << index;
  }
}

void printCharacterSet(TextCursor& text, int columns) {
  for (int code = 0; code < 256; ++code) {
    // Each row is placed afresh, from row 2, column 2. At 32 codes a row the set fills rows 2 to
    // 9, at 64 rows 2 to 5, so text that callers add must go below that.
    if (code % columns == 0) text.locate(code / columns + 2, 2);
    text.print(std::string(1, static_cast<char>(code)));
  }
}

std::vector<png_byte> readPng(const std::string& path, png_image& image) {
  image = {};
  image.version = PNG_IMAGE_VERSION;
  // The checks here are EXPECT, since GoogleTest's ASSERT macros return without a value and cannot
  // be used in a function that returns one.
  EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
  // The format must be set before PNG_IMAGE_SIZE is used, because the buffer size follows from it:
  // three bytes a pixel here.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) << path;
  return pixels;
}

void expectPngShowsScreen(const Screen& screen, const std::string& path) {
  png_image image;
  const std::vector<png_byte> pixels = readPng(path, image);
  // Both sizes must match before the loop, which indexes the file's pixels by the screen's width.
  ASSERT_EQ(static_cast<int>(image.width), screen.width());
  ASSERT_EQ(static_cast<int>(image.height), screen.height());
  int mismatches = 0;
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      const Rgb want = screen.rgb(x, y);
      const png_byte* got = &pixels[(static_cast<std::size_t>(y) * screen.width() + x) * 3];
      // Counting gives one failure for a bad picture where a check per pixel could print
      // thousands.
      mismatches += got[0] != want.r || got[1] != want.g || got[2] != want.b;
    }
  }
  EXPECT_EQ(mismatches, 0) << path;
}

std::string fileBytes(const std::string& path) {
  // Binary mode stops line-end translation, which on Windows would alter the bytes compared.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Png, CharacterSetOnTheGameScreen) {
  Screen screen;
  screen.setMode(ScreenMode::Graphics320);
  screen.setGraphicsColours(8, 1);
  TextCursor text(screen);
  printCharacterSet(text, 32);
  text.locate(10, 2);
  text.print("VURN class  DIESEL   ELEC   OFF");
  text.locate(12, 2);
  text.print("FUEL  400  BATT 1000  TORPEDOES 24");
  const std::string path = outputPath("console_charset_320.png");
  writePng(screen, path);
  expectPngShowsScreen(screen, path);
  // The same screen gives the same bytes.
  const std::string again = outputPath("console_charset_320_again.png");
  writePng(screen, again);
  EXPECT_EQ(fileBytes(path), fileBytes(again));
  // Only the second copy is removed; the first stays in the output folder.
  std::filesystem::remove(again);
}

TEST(Png, CharacterSetInEightyColumnsWithColours) {
  Screen screen;
  screen.setMode(ScreenMode::Text80);
  TextCursor text(screen);
  text.setColours(0, 7);
  text.locate(1, 1);
  text.print(std::string(80, ' '));
  text.setColours(14, 1);
  // Sets its own position first, so it does not matter where the 80 spaces left the cursor.
  printCharacterSet(text, 64);
  text.setColours(7, 0);
  text.locate(8, 1);
  text.print("   4  ");
  text.locate(8, 13);
  text.print("123.45");
  const std::string path = outputPath("console_charset_text80.png");
  writePng(screen, path);
  expectPngShowsScreen(screen, path);
}

TEST(Png, AnUnwritablePathIsNamed) {
  Screen screen;
  // outputPath creates only the output folder itself, so the subfolder in this name stays absent
  // and opening the file fails.
  const std::string path = outputPath("no such folder/picture.png");
  try {
    writePng(screen, path);
    FAIL() << "no error";
  } catch (const ConsoleError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace vurn
