// The control room at the start of a game, pixel for pixel against the picture a person has
// looked at. VURN_REGENERATE_GOLDEN=1 writes the picture afresh instead (look at it before
// committing it).
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/png.h"
#include "console/screen.h"
#include "scripted_game.h"

namespace vurn {
namespace {

// RGB bytes row by row, or empty when the file cannot be read.
std::vector<unsigned char> readRgb(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return pixels;
}

// The pixels that differ, with the first of them described.
std::string compareWithGolden(const Screen& screen, const std::string& path) {
  int width = 0, height = 0;
  const auto golden = readRgb(path, width, height);
  if (golden.empty()) return "cannot read " + path;
  if (width != screen.width() || height != screen.height()) {
    return path + " is " + std::to_string(width) + "x" + std::to_string(height);
  }
  int differ = 0;
  std::string first;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb c = screen.rgb(x, y);
      const unsigned char* g = &golden[(static_cast<std::size_t>(y) * width + x) * 3];
      if (c.r == g[0] && c.g == g[1] && c.b == g[2]) continue;
      if (differ++ == 0) first = " first at (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  return differ ? std::to_string(differ) + " pixels differ," + first : "";
}

TEST(GoldenPicture, ControlRoomAtTheStartOfAGame) {
  ScriptedGame run(1, "01-01-1943 12:00:00");
  ASSERT_EQ(run.run("quit\n"), 0) << run.errors();
  const Screen& screen = run.game().console.screen();
  const std::string golden = std::string(VURN_GOLDEN_DIR) + "/control_room_start.png";
  writePng(screen, std::string(VURN_TEST_OUTPUT) + "/control_room_start.png");
  if (std::getenv("VURN_REGENERATE_GOLDEN")) {
    writePng(screen, golden);
    GTEST_SKIP() << "wrote " << golden;
  }
  EXPECT_EQ(compareWithGolden(screen, golden), "");
}

}  // namespace
}  // namespace vurn
