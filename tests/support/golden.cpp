// Comparing a screen with a stored PNG, pixel for pixel.
#include "golden.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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
  // A row stride of 0 means rows packed without padding, which the comparison's (y * width + x) *
  // 3 index relies on.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return pixels;
}

}  // namespace

namespace {

std::string comparePixels(const std::vector<unsigned char>& shot, const std::string& goldenPath, int width,
                          int height) {
  int goldenWidth = 0, goldenHeight = 0;
  const auto golden = readRgb(goldenPath, goldenWidth, goldenHeight);
  if (golden.empty()) return "cannot read " + goldenPath;
  // Sizes must agree before the loop, since one offset computed from the shot's width indexes both
  // buffers.
  if (goldenWidth != width || goldenHeight != height) {
    return goldenPath + " is " + std::to_string(goldenWidth) + "x" + std::to_string(goldenHeight);
  }
  int differ = 0;
  std::string first;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
      if (std::equal(&shot[at], &shot[at] + 3, &golden[at])) continue;
      // The scan runs row by row, so the first difference is the topmost one, and the leftmost in
      // its row; the count goes on after it.
      if (differ++ == 0) first = ", the first at (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  return differ ? std::to_string(differ) + " pixels differ from " + goldenPath + first : "";
}

}  // namespace

std::string compareWithGolden(const Screen& screen, const std::string& goldenPath,
                              const std::string& outPath) {
  // Written before anything can return, so the picture is there to look at whatever the comparison
  // says.
  writePng(screen, outPath);
  if (std::getenv("VURN_REGENERATE_GOLDEN")) {
    writePng(screen, goldenPath);
    // Not empty, so a caller that expects "" for agreement does not take a rewritten picture for a
    // match.
    return "regenerated";
  }
  std::vector<unsigned char> shot;
  const auto cursor = cursorBar(screen);  // pictures show the text cursor steady on
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      const Rgb c = shownRgb(screen, cursor, x, y);
      // Three bytes a pixel in row order, the same layout readRgb gives for the stored picture.
      shot.insert(shot.end(), {c.r, c.g, c.b});
    }
  }
  return comparePixels(shot, goldenPath, screen.width(), screen.height());
}

std::string compareShotWithGolden(const std::string& shotPath, const std::string& goldenPath) {
  // Having the variable set is what counts, whatever its value; the shot is then copied as a file
  // without being decoded.
  if (std::getenv("VURN_REGENERATE_GOLDEN")) {
    std::filesystem::copy_file(shotPath, goldenPath, std::filesystem::copy_options::overwrite_existing);
    return "regenerated";
  }
  int width = 0, height = 0;
  const auto shot = readRgb(shotPath, width, height);
  if (shot.empty()) return "cannot read " + shotPath;
  return comparePixels(shot, goldenPath, width, height);
}

}  // namespace vurn
