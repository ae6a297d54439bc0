// A voyage through the whole game program: the boat lies in wait at periscope depth on the
// first mission's freighter route, the freighter sails into view and the periscope shows
// it, pixel for pixel against the picture a person has looked at.
// VURN_REGENERATE_GOLDEN=1 writes the picture afresh instead (look at it before committing).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "console/screen.h"
#include "golden.h"
#include "programs/game_runs.h"

namespace vurn {
namespace {

// Quadrant 18, 150 units south of where the freighter's fifth leg crosses x = 10010; the
// first step looks the quadrant's island up, being within 20 units of its western border.
// The periscope goes up on the surface and the boat dives to 40 feet, where "5" holds it,
// so the depth needle shows the dive as a player would see it.
constexpr const char* ambush =
    "set boatX 10010\n"
    "set boatY 19120\n"
    "set heading 0.25\n"
    "steps 1\n"
    "key F2\n"
    "key DOWN\n"
    "steps 40\n"
    "key 5\n"
    "steps 2300\n";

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
  EXPECT_EQ(compareWithGolden(screen, std::string(VURN_GOLDEN_DIR) + "/voyage_freighter_ahead.png",
                              options.outFolder + "/voyage_freighter_ahead.png"),
            "");
}

}  // namespace
}  // namespace vurn
