// A voyage through the whole game program: the boat lies in wait at periscope depth on the
// first mission's freighter route, the freighter sails into view and the periscope shows
// it, pixel for pixel against the picture a person has looked at.
// VURN_REGENERATE_GOLDEN=1 writes the picture afresh instead (look at it before committing).
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "console/png.h"
#include "console/screen.h"
#include "programs/game_runs.h"

namespace vurn {
namespace {

// Quadrant 18, 150 units south of where the freighter's fifth leg crosses x = 10010; the
// first step looks the quadrant's island up, being within 20 units of its western border.
constexpr const char* ambush =
    "set boatX 10010\n"
    "set boatY 19120\n"
    "set heading 0.25\n"
    "set depth 40\n"
    "steps 1\n"
    "key F2\n"
    "steps 2340\n";

constexpr int freighter = 5;

VurnOptions voyageOptions() {
  VurnOptions o;
  o.headless = true;
  o.seed = 4;
  o.clock = "01-01-1943 12:00:00";
  o.dataFolder = VURN_DATA_DIR;
  o.outFolder = std::string(VURN_TEST_OUTPUT) + "/sim";
  o.logFile = o.outFolder + "/LOG1-voyage";
  std::filesystem::create_directories(o.outFolder);
  std::filesystem::copy_file(std::string(VURN_DATA_DIR) + "/LOG1", o.logFile,
                             std::filesystem::copy_options::overwrite_existing);
  return o;
}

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

// How many pixels differ and where the first is; empty when none does.
std::string differenceFrom(const Screen& screen, const std::string& path) {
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
      if (differ++ == 0) first = ", the first at (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  return differ ? std::to_string(differ) + " pixels differ" + first : "";
}

TEST(Voyage, FreighterSailsIntoThePeriscope) {
  const VurnOptions options = voyageOptions();
  HeadlessGame run(options);
  std::ostringstream errors;
  ASSERT_EQ(run.run(ambush, "voyage", errors), 0) << errors.str();

  const GameState& state = run.state();
  const ShipTable& ships = state.shipTable;
  EXPECT_EQ(run.game().screen, ScreenId::controlRoom);
  EXPECT_EQ(state.mission.quadrant, 18);
  EXPECT_EQ(state.ownBoat.periscope, 1);
  EXPECT_EQ(state.ownBoat.depth, 40);
  // The freighter has kept to its route, unaware of the boat, and stands ahead at its
  // bearing and scale.
  EXPECT_EQ(state.mission.alertTimer, 0);
  EXPECT_EQ(ships.shipLeg[freighter], 5);
  EXPECT_LT(ships.shipRange[freighter], 300);
  EXPECT_GT(ships.shipScale[freighter], 4);
  EXPECT_LT(ships.shipRelBearing[freighter], 0.7854f);
  bool inSight = false;
  for (int i = 1; i <= static_cast<int>(ships.sightCount); ++i) inSight |= ships.sightList[i] == freighter;
  EXPECT_TRUE(inSight);

  const Screen& screen = run.console().screen();
  const std::string golden = std::string(VURN_GOLDEN_DIR) + "/voyage_freighter_ahead.png";
  writePng(screen, options.outFolder + "/voyage_freighter_ahead.png");
  if (std::getenv("VURN_REGENERATE_GOLDEN")) {
    writePng(screen, golden);
    GTEST_SKIP() << "wrote " << golden;
  }
  EXPECT_EQ(differenceFrom(screen, golden), "");
}

}  // namespace
}  // namespace vurn
