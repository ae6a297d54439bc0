// The game program: options, then the game in a window or a scripted headless run.
#include <iostream>
#include <string>
#include <vector>

#include "console/console.h"
#include "programs/game_runs.h"
#include "programs/options.h"

int main(int argc, char** argv) {
  using namespace vurn;
  VurnOptions options;
  try {
    options = parseVurnOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const ConsoleError& error) {
    std::cerr << "vurn: " << error.what() << '\n';
    return 2;
  }
  if (options.help) {
    std::cout << vurnUsage();
    return 0;
  }
  if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder(argv[0]);
  return options.headless ? runHeadless(options, std::cerr) : runWindowed(options, std::cerr);
}
