// The game program's command line: the windowed game's options and the scripted headless run.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vurn {

// How long one control-room pass takes at run speed 0, in milliseconds (the game's pace).
constexpr int defaultPaceMs = 100;
constexpr int minPaceMs = 20;
constexpr int maxPaceMs = 1000;

struct VurnOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<int> seed;
  std::string dataFolder;   // empty: "data" beside the program
  std::string logFile;      // empty: the player's log in the user's data folder (headless: in --out)
  int passMs = defaultPaceMs;
  std::optional<std::string> chartPassword;  // from the configuration file
  std::string record;       // write every key to this file
  std::string replay;       // play this recording back
  // Window
  int scale = 3;
  bool integerScale = false;
  bool fullscreen = false;
  int volume = 60;
  bool mute = false;
  // The aids for a new player in the window: the bridge strip below the picture, the key
  // card (F11) and the ring on the own boat's dot. Off (--classic, "aids = no") gives the
  // window as it always was.
  bool aids = true;
  // Headless
  std::string script;
  std::string clock = "01-01-1943 12:00:00";
  std::string outFolder = ".";
  std::string soundLog;
  std::string eventsFile;   // the game's events, one a line (empty: not written)
};

// The command line over `base` (the configuration file's settings). Throws ConsoleError
// naming the option and its fault.
VurnOptions parseVurnOptions(const std::vector<std::string>& args, VurnOptions base = {});

// Whether the command line asks for a headless run (which reads no configuration file).
bool asksHeadless(const std::vector<std::string>& args);

// The text of --help.
std::string vurnUsage();

// The folder the data files are read from when none is given: "data" beside the program,
// or share/vurn beside the bin folder of an installed one.
std::string defaultDataFolder(const char* argv0);

// The program's version, as --version prints it.
std::string vurnVersion();

}  // namespace vurn
