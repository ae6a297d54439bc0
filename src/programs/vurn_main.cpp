// The game program: settings (configuration file, then command line), then the game in a
// window or a scripted headless run.
#include <iostream>
#include <string>
#include <vector>

#include "console/console.h"
#include "launch/config_file.h"
#include "programs/game_runs.h"
#include "launch/options.h"

int main(int argc, char** argv) {
  using namespace vurn;
  const std::vector<std::string> args(argv + 1, argv + argc);
  VurnOptions options;
  try {
    // A headless run stays the same on every machine: no player's settings reach it.
    VurnOptions settings;
    if (!asksHeadless(args)) readConfigFile(configPath(), settings);
    options = parseVurnOptions(args, settings);
  } catch (const ConsoleError& error) {
    std::cerr << "vurn: " << error.what() << '\n';
    return 2;
  }
  if (options.help) {
    std::cout << vurnUsage();
    return 0;
  }
  if (options.version) {
    std::cout << "vurn " << vurnVersion() << '\n';
    return 0;
  }
  if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder(argv[0]);
  return options.headless ? runHeadless(options, std::cerr) : runWindowed(options, std::cerr);
}
