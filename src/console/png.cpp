// Writes the screen through libpng: RGB rows, no time stamp, fixed compression.
#include "console/png.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "console/console.h"
#include "console/cursor_overlay.h"
#include "console/screen.h"

namespace vurn {

namespace {

// Rows are packed top to bottom, three bytes a pixel with no padding; writePng computes its row
// pointers from exactly this layout.
std::vector<png_byte> rgbRows(const Screen& screen) {
  std::vector<png_byte> rows;
  rows.reserve(static_cast<std::size_t>(screen.width()) * screen.height() * 3);
  const std::optional<CursorBar> cursor = cursorBar(screen);  // steady on in a picture
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      const Rgb c = shownRgb(screen, cursor, x, y);
      rows.insert(rows.end(), {c.r, c.g, c.b});
    }
  }
  return rows;
}

// Kept free of objects with destructors: libpng leaves it by longjmp on an error.
bool encode(std::FILE* file, int width, int height, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // The null test must come first, since setjmp is armed only once both structures exist. An error
  // in any libpng call below jumps back here with a nonzero result, and both structures are freed.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // This hands over pointers, not pixels, so the caller's buffers must live until png_write_png
  // returns.
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void writePng(const Screen& screen, const std::string& path) {
  std::vector<png_byte> pixels = rgbRows(screen);
  std::vector<png_bytep> rows(static_cast<std::size_t>(screen.height()));
  for (int y = 0; y < screen.height(); ++y) {
    // For a screen 320 wide, row 2 starts at byte 2 x 320 x 3 = 1920. The pointers look into
    // `pixels`, which must not be resized after this.
    rows[static_cast<std::size_t>(y)] = pixels.data() + static_cast<std::size_t>(y) * screen.width() * 3;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    throw ConsoleError("cannot write picture " + path + ": " + std::strerror(errno));
  }
  const bool encoded = encode(file, screen.width(), screen.height(), rows.data());
  // The file is closed even when encoding failed, and the result counts: buffered bytes may reach
  // the disk only now, so a full disk can first show up here.
  const bool closed = std::fclose(file) == 0;
  if (!encoded || !closed) throw ConsoleError("cannot write picture " + path + ": write failed");
}

}  // namespace vurn
