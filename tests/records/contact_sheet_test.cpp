// The contact sheet: every silhouette of every class by day at scales 4 and 8, the broadsides
// by night and at scale 12, and every island of the quadrant map, in one picture for a
// person to judge (test-output/contact-sheet.png).
#include <png.h>

#include <cmath>
#include <vector>

#include "console/numbers.h"
#include "world_fixture.h"

namespace vurn {
namespace {

// A picture larger than the screen, filled tile by tile from what the screen shows.
class Sheet {
 public:
  Sheet(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), {24, 24, 24}) {}

  // Copies the w x h pixels at (sx, sy) of the screen to (dx, dy) of the sheet.
  void copy(const Screen& screen, int sx, int sy, int w, int h, int dx, int dy) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (dx + x < 0 || dx + x >= width_ || dy + y < 0 || dy + y >= height_) continue;
        const int px = sx + x, py = sy + y;
        const bool on = px >= 0 && px < screen.width() && py >= 0 && py < screen.height();
        pixels_[static_cast<std::size_t>((dy + y) * width_ + dx + x)] = on ? screen.rgb(px, py) : Rgb{24, 24, 24};
      }
  }

  void save(const std::string& path) const {
    std::vector<png_byte> bytes;
    bytes.reserve(pixels_.size() * 3);
    for (const Rgb& c : pixels_) bytes.insert(bytes.end(), {c.r, c.g, c.b});
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGB;
    EXPECT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr)) << path;
  }

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
};

constexpr int kSheetWidth = 1152;
constexpr int kLabel = 12;
constexpr const char* kNames[9] = {"", "OB 1  LOW ISLAND", "", "OB 3  SMALL COASTER (THE SUBTENDER)",
                                   "OB 4  FREIGHTER", "OB 5  OIL TANKER", "OB 6  TRANSPORT",
                                   "OB 7  PATROL CRAFT", "OB 8  DESTROYER"};
constexpr int kClasses[] = {1, 3, 4, 5, 6, 7, 8};

class ContactSheetTest : public WorldFixture {
 protected:
  ContactSheetTest() {
    loadSilhouettes(game);
    loadQuadrantTable(game);
  }

  // One silhouette on a tile coloured as the periscope shows it, the horizon 8 rows above
  // the tile's foot.
  void shipTile(int type, int aspect, float scale, int sky, int w, int h, int dx, int dy) {
    console.colorGraphics(8, 1);
    console.boxFill(0, 0, 319, 199, sky);
    const int horizon = 100 + h / 2 - 8;
    console.boxFill(0, horizon + 1, 319, 199, 2);
    drawSilhouette(type, aspect, scale, 160, horizon, sky);
    sheet.copy(console.screen(), 160 - w / 2, 100 - h / 2, w, h, dx, dy);
  }

  void label(const std::string& text, int dx, int dy) {
    console.colorGraphics(16, 1);
    console.cls();
    console.locate(1, 1);
    console.print(text);
    sheet.copy(console.screen(), 0, 0, 320, 8, dx, dy + 2);
  }

  // The island of quadrant q as the quadrant map draws it, cut out around its centre.
  void islandTile(int q, int dx, int dy) {
    const auto& i = state.tables.quadrantTable[q];
    console.cls();
    console.colorGraphics(17, 0);
    const auto [cx, cy, px, py] = drawIsland(q);
    for (int n = 1; n <= 40; ++n) {
      const float t = n * 0.1571f;
      console.pset(cint(std::cos(t) * i[3] * 0.064f + cx), cint(std::sin(t) * i[4] * 0.04f - cy + 199), 2);
    }
    console.locate(1, 1);
    console.print("Q" + std::to_string(q));
    sheet.copy(console.screen(), 0, 0, 24, 8, dx, dy);
    sheet.copy(console.screen(), px - 88, py - 68, 176, 136, dx, dy + 8);
  }

  Sheet sheet{kSheetWidth, 2060};
};

TEST_F(ContactSheetTest, EverySilhouetteAndIsland) {
  int y = 0;
  for (int type : kClasses) {
    label(kNames[type], 0, y);
    y += kLabel;
    for (int aspect = 0; aspect < 16; ++aspect) shipTile(type, aspect, 4, 1, 72, 44, aspect * 72, y);
    y += 44;
    for (int aspect = 0; aspect < 16; ++aspect)
      shipTile(type, aspect, 8, 1, 144, 76, (aspect % 8) * 144, y + (aspect / 8) * 76);
    y += 152;
  }
  label("NIGHT AT SCALE 8, DAY AT SCALE 12", 0, y);
  y += kLabel;
  for (std::size_t n = 0; n < std::size(kClasses); ++n)
    shipTile(kClasses[n], 4, 8, 0, 144, 76, static_cast<int>(n) * 144, y);
  y += 76;
  for (std::size_t n = 0; n < std::size(kClasses); ++n)
    shipTile(kClasses[n], 5, 12, 1, 288, 100, static_cast<int>(n % 4) * 288, y + static_cast<int>(n / 4) * 100);
  y += 200;
  label("THE ISLANDS OF THE QUADRANT MAP", 0, y);
  y += kLabel;
  int n = 0;
  for (int q = 1; q <= 20; ++q) {
    if (state.tables.quadrantTable[q][1] < 0) continue;
    islandTile(q, (n % 6) * 192, y + (n / 6) * 148);
    ++n;
  }
  EXPECT_EQ(n, 12);
  sheet.save(std::string(VURN_TEST_OUTPUT) + "/contact-sheet.png");
}

}  // namespace
}  // namespace vurn
