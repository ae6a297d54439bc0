// A whole game driven by a script on the virtual clock, for the tests of what a player sees.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/numbers.h"
#include "programs/game_runs.h"

namespace vurn {

// Runs `script` from start-up with a fixed seed and clock and the delivered data; the log is
// a scratch copy so runs never touch the one beside the program. The game's events are
// written with --events to a file of the test's own.
class ScriptedGame {
 public:
  explicit ScriptedGame(std::optional<int> seed = 1, std::string clock = "01-01-1943 12:00:00")
      : options_(makeOptions(seed, std::move(clock))), game_(options_) {}

  // Runs `script` from the control room, the first orders received.
  int run(const std::string& script) { return runFromStart(script, throughRadioRoom); }

  // Runs `script` from the first moment of the program, in the radio room of start-up.
  int runFromStart(const std::string& script, const char* opening = "") {
    status_ = game_.run(script, "test script", errors_, opening);
    return status_;
  }

  GameState& state() { return game_.state(); }
  Game& game() { return game_.game(); }
  HeadlessFrontend& frontend() { return game_.frontend(); }
  std::string errors() const { return errors_.str(); }
  const std::string& outFolder() const { return options_.outFolder; }
  // The lines of the events file as the run left it.
  std::vector<std::string> eventLines() const {
    std::ifstream file(options_.eventsFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

 private:
  static VurnOptions makeOptions(std::optional<int> seed, std::string clock) {
    VurnOptions o;
    o.headless = true;
    o.seed = seed;
    o.clock = std::move(clock);
    o.dataFolder = VURN_DATA_DIR;
    o.outFolder = std::string(VURN_TEST_OUTPUT) + "/programs";
    o.logFile = o.outFolder + "/LOG1-" + testName();
    o.eventsFile = o.outFolder + "/events-" + testName();
    std::filesystem::create_directories(o.outFolder);
    std::filesystem::copy_file(std::string(VURN_DATA_DIR) + "/LOG1", o.logFile,
                               std::filesystem::copy_options::overwrite_existing);
    return o;
  }

  // Each test its own log, so tests may run side by side.
  static std::string testName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    return name;
  }

  VurnOptions options_;
  HeadlessGame game_;
  std::ostringstream errors_;
  int status_ = -1;
};

// The course the player reads for a heading.
inline int displayedCourse(float heading) { return roundedMod(static_cast<float>(cint(450.0117f - heading * 57.2958f)), 360); }

}  // namespace vurn
