// Comparing a screen with a stored PNG, pixel for pixel.
#include "golden.h"

#include <png.h>

#include <cstdlib>
#include <vector>

#include "console/cursor_overlay.h"
#include "console/png.h"
#include "console/screen.h"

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

}  // namespace

std::string compareWithGolden(const Screen& screen, const std::string& goldenPath,
                              const std::string& outPath) {
  writePng(screen, outPath);
  if (std::getenv("VURN_REGENERATE_GOLDEN")) {
    writePng(screen, goldenPath);
    return "regenerated";
  }
  int width = 0, height = 0;
  const auto golden = readRgb(goldenPath, width, height);
  if (golden.empty()) return "cannot read " + goldenPath;
  if (width != screen.width() || height != screen.height()) {
    return goldenPath + " is " + std::to_string(width) + "x" + std::to_string(height);
  }
  int differ = 0;
  std::string first;
  const auto cursor = cursorBar(screen);  // pictures show the text cursor steady on
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb c = shownRgb(screen, cursor, x, y);
      const unsigned char* g = &golden[(static_cast<std::size_t>(y) * width + x) * 3];
      if (c.r == g[0] && c.g == g[1] && c.b == g[2]) continue;
      if (differ++ == 0) first = ", the first at (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  return differ ? std::to_string(differ) + " pixels differ from " + goldenPath + first : "";
}

}  // namespace vurn
