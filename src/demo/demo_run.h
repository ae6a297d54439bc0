// Running the demonstration: the whole program from start-up, and the headless run that a
// script drives.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/headless.h"
#include "demo/demo.h"

namespace vurn {

// The lengths the demonstration gives its counts: a key poll of a caption pause lasts a
// millisecond (10000 polls read for ten seconds), and an empty loop turn half of one, so
// each ship stands three seconds in the window.
Timing demoTiming();

// Start-up, then the tour until F1 hands over to the game (which throws nothing back:
// the program is replaced, or a headless run ends).
[[noreturn]] void runDemo(Demo& demo);

struct DemoSettings {
  std::string dataFolder = "data";  // the game's data files and "DEMORD"
  std::string logFile;              // empty: "LOG1" in the data folder
  std::string clock = "01-01-1943 12:00:00";
  std::string outFolder = ".";      // the script's shots
  std::vector<std::string> gameOptions;  // handed to the game on F1
};

// Points the console at the data folder and the captain's log of the settings.
void applyDemoFiles(Console& console, const DemoSettings& settings);

// A demonstration on the headless console, kept after the run for a test to look at.
class HeadlessDemo {
 public:
  explicit HeadlessDemo(DemoSettings settings);
  ~HeadlessDemo();

  // Runs the demonstration under `script`; the exit status, with an error's message written
  // to `errors`. A hand-over to the game ends the run with status 0 and its command line in
  // frontend().handedOverTo().
  int run(std::string_view script, const std::string& scriptName, std::ostream& errors);

  HeadlessFrontend& frontend() { return frontend_; }
  Console& console() { return *console_; }
  Demo& demo() { return *demo_; }

 private:
  DemoSettings settings_;
  HeadlessFrontend frontend_;
  std::unique_ptr<Console> console_;
  std::unique_ptr<GameState> state_;
  std::unique_ptr<Demo> demo_;
};

}  // namespace vurn
