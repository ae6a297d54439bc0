// The chart of the patrol area as the game draws it, with the number of every quadrant
// written in the corner of its square: the game's own chart numbers none, while the orders
// name quadrants by number. A picture for the patrol manual.
//   quadrant_chart OUT.png
#include <cstdio>
#include <exception>
#include <string>

#include "console/console.h"
#include "console/font.h"
#include "console/headless.h"
#include "console/png.h"
#include "pictures/chart_picture.h"

namespace {

// The chart's grid: five squares across, 63 pixels apart from x = 2, and four down, 49
// pixels apart from y = 1 (the game draws it so; its lines lie close to the quadrant
// borders).
constexpr int gridLeft = 2, gridTop = 1, squareWidth = 63, squareHeight = 49;
constexpr int across = 5, down = 4;
constexpr int labelInk = 3;    // white
constexpr int labelPaper = 0;  // the chart's background, green

void writeLabel(vurn::Screen& screen, int left, int top, const std::string& text) {
  const int width = 8 * static_cast<int>(text.size());
  for (int y = top - 1; y <= top + 8; ++y) screen.fillSpan(y, left - 1, left + width, labelPaper);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const vurn::Glyph& g = vurn::glyph(static_cast<unsigned char>(text[i]));
    for (int row = 0; row < 8; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        if (g[row] & (0x80 >> bit)) screen.setPixel(left + 8 * static_cast<int>(i) + bit, top + row, labelInk);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quadrant_chart OUT.png\n");
    return 2;
  }
  try {
    vurn::HeadlessFrontend frontend;
    vurn::Console console(frontend);
    console.screenMode(vurn::ScreenMode::Graphics320);
    vurn::drawChart(console, 0);
    vurn::Screen& screen = console.screen();
    // Quadrant 1 is the south-west corner; the numbers run east along a row, then north.
    for (int q = 1; q <= across * down; ++q) {
      const int column = (q - 1) % across;
      const int rowFromTop = down - 1 - (q - 1) / across;
      writeLabel(screen, gridLeft + column * squareWidth + 4, gridTop + rowFromTop * squareHeight + 5,
                 std::to_string(q));
    }
    vurn::writePng(screen, argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quadrant_chart: %s\n", e.what());
    return 1;
  }
  return 0;
}
