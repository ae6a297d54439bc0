// The demonstration program's command line: the window's options, the data and log it hands
// on to the game, and the scripted headless run.
#pragma once

#include <string>
#include <vector>

#include "demo/demo_run.h"

namespace vurn {

struct DemoOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::string script;
  std::string soundLog;
  // Window
  int scale = 3;
  bool integerScale = false;
  bool fullscreen = false;
  int volume = 60;
  bool mute = false;
  // Data, log, clock and shots; the data and log options as given, for the game.
  DemoSettings settings;
};

// Throws ConsoleError naming the option and its fault.
DemoOptions parseDemoOptions(const std::vector<std::string>& args);

// The text of --help.
std::string demoUsage();

}  // namespace vurn
