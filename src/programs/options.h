// The game program's command line: the windowed game's options and the scripted headless run.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vurn {

struct VurnOptions {
  bool help = false;
  bool headless = false;
  std::optional<int> seed;
  std::string dataFolder;   // empty: "data" beside the program
  std::string logFile;      // empty: the player's log in the user's data folder (headless: in --out)
  // Window
  int scale = 3;
  bool integerScale = false;
  bool fullscreen = false;
  int volume = 60;
  bool mute = false;
  // Headless
  std::string script;
  std::string clock = "01-01-1943 12:00:00";
  std::string outFolder = ".";
  std::string soundLog;
};

// Throws ConsoleError naming the option and its fault.
VurnOptions parseVurnOptions(const std::vector<std::string>& args);

// The text of --help.
std::string vurnUsage();

// The folder the data files are read from when none is given: "data" beside the program.
std::string defaultDataFolder(const char* argv0);

}  // namespace vurn
