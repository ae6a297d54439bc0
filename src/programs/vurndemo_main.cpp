// The demonstration program: options, then the tour in a window or a scripted headless run.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "programs/demo_options.h"
#include "programs/demo_runs.h"
#include "launch/options.h"

// Turns the command line into an exit status: 2 for one that cannot be read, 0 after the help or
// version text, otherwise whatever the chosen run returns.
int main(int argc, char** argv) {
  using namespace vurn;
  DemoOptions options;
  try {
    options = parseDemoOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const ConsoleError& error) {
    std::cerr << "vurndemo: " << error.what() << '\n';
    return 2;
  }
  // Help and version are answered before any data folder is worked out; with both given, help
  // wins.
  if (options.help) {
    std::cout << demoUsage();
    return 0;
  }
  if (options.version) {
    std::cout << "vurndemo " << vurnVersion() << '\n';
    return 0;
  }
  if (options.settings.dataFolder.empty()) options.settings.dataFolder = defaultDataFolder(argv[0]);
  return options.headless ? runHeadlessDemo(options, std::cout, std::cerr)
                          : runWindowedDemo(options, std::cerr);
}
