// A voyage through the whole game program: the boat lies in wait at periscope depth on the
// first mission's freighter route, the freighter sails into view and the periscope shows
// it, pixel for pixel against the picture a person has looked at. Then the patrol's ends:
// the freighter torpedoed and found in the captain's log, the hit and the loss of the boat
// as they are drawn, and a boat lost with its log.
// VURN_REGENERATE_GOLDEN=1 writes the picture afresh instead (look at it before committing).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/screen.h"
#include "golden.h"
#include "programs/game_runs.h"
#include "logbook/log_file.h"
#include "scratch_log.h"
#include "sim/hit_picture.h"
#include "sim/loss_pictures.h"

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
  o.logFile = scratchLog(o.outFolder, std::string(VURN_DATA_DIR) + "/LOG1");
  return o;
}

TEST(Voyage, FreighterSailsIntoThePeriscope) {
  const VurnOptions options = voyageOptions();
  HeadlessGame run(options);
  std::ostringstream errors;
  ASSERT_EQ(run.run(ambush, "voyage", errors, throughRadioRoom), 0) << errors.str();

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

// The boat turns to lead the crossing freighter, opens the doors and fires tube 1.
const std::string attack = std::string(ambush) +
                           "set heading 0.56\n"
                           "key T\n"
                           "steps 1\n"
                           "key F8\n"
                           "steps 12\n";

// The ship records of the log now marked sunk.
std::vector<int> sunkRecords(Console& console) {
  LogFile log(console);
  std::vector<int> records;
  for (int r = 1; r <= lastShipRecord; ++r) {
    if (log.read(r).sunkFlag() > 0) records.push_back(r);
  }
  return records;
}

std::string golden(const std::string& name) { return std::string(VURN_GOLDEN_DIR) + "/" + name; }
std::string seen(const std::string& name) { return std::string(VURN_TEST_OUTPUT) + "/sim/" + name; }

TEST(Voyage, TorpedoSinksTheFreighterAndTheLogRecordsIt) {
  HeadlessGame run(voyageOptions());
  std::ostringstream errors;
  ASSERT_EQ(run.run(attack, "attack", errors, throughRadioRoom), 0) << errors.str();
  const GameState& state = run.state();
  EXPECT_EQ(state.armament.torpedoes, 23);
  EXPECT_EQ(state.armament.torpHit[1], 1);
  EXPECT_EQ(state.shipTable.shipY[freighter], -2000);
  EXPECT_EQ(state.shipTable.shipLeg[freighter], 8);
  EXPECT_EQ(run.console().trapState(8), TrapState::On) << "the keys act again after the hit";

  const std::vector<int> records = sunkRecords(run.console());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_LE(records[0], 20) << "a freighter's record";
  LogFile log(run.console());
  EXPECT_EQ(log.read(records[0]).dateSunk(), "01-01-1943");
}

// Keeps a copy of the screen at the first wait at which each condition holds.
class ScreenCatcher {
 public:
  ScreenCatcher(HeadlessFrontend& frontend, const Screen& screen, std::vector<std::function<bool()>> when)
      : when_(std::move(when)), caught_(when_.size()) {
    frontend.onWait = [this, &screen] {
      for (std::size_t i = 0; i < when_.size(); ++i) {
        if (!caught_[i] && when_[i]()) caught_[i] = screen;
      }
    };
  }
  const std::optional<Screen>& caught(std::size_t i = 0) const { return caught_[i]; }

 private:
  std::vector<std::function<bool()>> when_;
  std::vector<std::optional<Screen>> caught_;
};

// The freighter in the periscope, hit: the column at its height, then the wreckage burning.
TEST(Voyage, TheHitAsThePeriscopeShowsIt) {
  HeadlessGame run(voyageOptions());
  std::ostringstream errors;
  ASSERT_EQ(run.run(ambush, "voyage", errors, throughRadioRoom), 0) << errors.str();
  Console& console = run.console();
  GameState& state = run.state();
  const HitPicture hit = planHitPicture(state, freighter, state.shipTable.shipRelBearing[freighter]);
  int rising = 0;
  for (float v = 0; v <= hit.height; v += hit.rise) ++rising;
  long waits = 0;
  ScreenCatcher top(run.frontend(), console.screen(), {[&waits, rising] { return ++waits == rising + 1; }});
  showWaterColumn(console, state, hit);
  ASSERT_TRUE(top.caught());
  EXPECT_EQ(compareWithGolden(*top.caught(), golden("hit_water_column.png"), seen("hit_water_column.png")), "");

  run.frontend().onWait = nullptr;
  burnWreckage(console, state, hit);
  EXPECT_EQ(compareWithGolden(console.screen(), golden("hit_burning_wreckage.png"), seen("hit_burning_wreckage.png")),
            "");
}

// Over the control room the glass cracks while the water rises: seen as the water covers
// the panel and as it nears the top, until nothing but water is left.
TEST(Voyage, TheLossOverTheControlRoom) {
  HeadlessGame run(voyageOptions());
  std::ostringstream errors;
  ASSERT_EQ(run.run(ambush, "voyage", errors, throughRadioRoom), 0) << errors.str();
  Console& console = run.console();
  const Screen& screen = console.screen();
  ScreenCatcher water(run.frontend(), screen,
                      {[&screen] { return screen.pixel(0, 150) == 2; }, [&screen] { return screen.pixel(0, 60) == 2; }});
  crackGlassAndFlood(console, run.state());
  run.frontend().onWait = nullptr;
  ASSERT_TRUE(water.caught(0) && water.caught(1));
  EXPECT_EQ(compareWithGolden(*water.caught(0), golden("loss_water_rising.png"), seen("loss_water_rising.png")), "");
  EXPECT_EQ(compareWithGolden(*water.caught(1), golden("loss_glass_cracked.png"), seen("loss_glass_cracked.png")),
            "");
  int flooded = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) flooded += screen.pixel(x, y) == 2;
  EXPECT_EQ(flooded, 320 * 200) << "nothing but water at the end";
}

// Six compartments damaged: the boat is lost, the log with it, and the player declines to
// play again.
TEST(Voyage, ALostBoatLosesTheLogAndEndsTheGame) {
  const VurnOptions options = voyageOptions();
  HeadlessGame run(options);
  {
    LogFile log(run.console());
    LogRecord entry = log.read(7);
    entry.setSunkFlag(1);
    log.write(7, entry);
    LogRecord missions = log.read(missionsRecord);
    missions.setMissionsCompleted(3);
    log.write(missionsRecord, missions);
  }
  std::ostringstream errors;
  const std::string script =
      "steps 5\n"
      "set damage[1] 1\nset damage[2] 1\nset damage[3] 1\nset damage[4] 1\nset damage[5] 1\nset damage[6] 1\n"
      "idle\n"
      "key N\n"
      "wait 1000\n";
  ASSERT_EQ(run.run(script, "lost", errors, throughRadioRoom), 0) << errors.str();
  EXPECT_EQ(run.game().screen, ScreenId::playAgain);
  EXPECT_EQ(run.console().screen().mode(), ScreenMode::Graphics640) << "the program ended on N";
  EXPECT_TRUE(sunkRecords(run.console()).empty());
  LogFile log(run.console());
  EXPECT_EQ(log.read(missionsRecord).missionsCompleted(), 0);
  EXPECT_NE(run.frontend().soundLog().find(" 800 "), std::string::npos) << "the loss is heard";
}

}  // namespace
}  // namespace vurn
