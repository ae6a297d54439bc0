// The four views in a whole game: each opened from the control room and from each other,
// and each handing back to the control room; the chart's password as the program reads it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "programs/program_settings.h"
#include "scripted_game.h"

namespace vurn {
namespace {

// One key of the tour and the screen it leads to.
struct Move {
  const char* key;
  const char* screen;
};

// Views where time runs wait for steps; the damage report waits for a key.
std::string waitOn(const std::string& screen) { return screen == "damageReport" ? "idle\n" : "steps 2\n"; }

std::string screenIn(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  const std::string json = text.str();
  const std::string field = "\"screen\": \"";
  const auto at = json.find(field);
  if (at == std::string::npos) return "";
  const auto start = at + field.size();
  return json.substr(start, json.find('"', start) - start);
}

TEST(ViewsRun, EveryViewOpensFromTheControlRoomAndFromTheOthersAndComesBack) {
  const std::vector<Move> tour = {
      {"F6", "radar"},        {"C", "chart"},        {"R", "damageReport"}, {"Q", "quadrantMap"},
      {"C", "chart"},         {"Q", "quadrantMap"},  {"R", "damageReport"}, {"C", "chart"},
      {"F6", "radar"},        {"Q", "quadrantMap"},  {"F6", "radar"},       {"X", "controlRoom"},
      {"R", "damageReport"},  {"F6", "radar"},       {"X", "controlRoom"},  {"C", "chart"},
      {"C", "chart"},         {"X", "controlRoom"},  {"Q", "quadrantMap"},  {"Q", "quadrantMap"},
      {"X", "controlRoom"},   {"R", "damageReport"}, {"R", "damageReport"}, {"X", "controlRoom"},
  };
  std::string script = "steps 2\n";
  for (std::size_t i = 0; i < tour.size(); ++i) {
    script += std::string("key ") + tour[i].key + "\n" + waitOn(tour[i].screen);
    script += "state tour" + std::to_string(i) + "\n";
  }
  ScriptedGame run;
  ASSERT_EQ(run.run(script), 0) << run.errors();
  for (std::size_t i = 0; i < tour.size(); ++i) {
    EXPECT_EQ(screenIn(run.outFolder() + "/tour" + std::to_string(i) + ".json"), tour[i].screen)
        << "move " << i << ", key " << tour[i].key;
  }
  EXPECT_EQ(run.state().screenState.inView, 0);
  for (int trap = 1; trap <= 14; ++trap) EXPECT_EQ(run.game().console.trapState(trap), TrapState::On) << trap;
}

TEST(ChartPassword, ComesFromTheEnvironmentOrIsTheShippedWord) {
  const char* saved = std::getenv("VURN_CHART_PASSWORD");
  const std::string kept = saved ? saved : "";
  unsetenv("VURN_CHART_PASSWORD");
  EXPECT_EQ(chartPasswordSetting(), "KWIM");
  setenv("VURN_CHART_PASSWORD", "", 1);
  EXPECT_EQ(chartPasswordSetting(), "KWIM");  // empty would open the relocation to Return
  setenv("VURN_CHART_PASSWORD", "SEAWOLF", 1);
  EXPECT_EQ(chartPasswordSetting(), "SEAWOLF");
  ScriptedGame run;
  ASSERT_EQ(run.run("quit\n"), 0) << run.errors();
  EXPECT_EQ(run.state().chartPassword, "SEAWOLF");
  if (saved) {
    setenv("VURN_CHART_PASSWORD", kept.c_str(), 1);
  } else {
    unsetenv("VURN_CHART_PASSWORD");
  }
}

TEST(ChartPassword, RelocatesTheBoatInAWholeGame) {
  unsetenv("VURN_CHART_PASSWORD");
  ScriptedGame run;
  ASSERT_EQ(run.run("key C\nsteps 1\nkey Z\nidle\ntype KWIM\nkey ENTER\nidle\n"
                    "type 12500,10000\nkey ENTER\nsteps 1\nstate moved\n"),
            0)
      << run.errors();
  EXPECT_EQ(run.game().screen, ScreenId::chart);
  EXPECT_EQ(run.state().mission.quadrant, 13);
}

}  // namespace
}  // namespace vurn
