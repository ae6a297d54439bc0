// The tour in the browser: the page's parameters come as the command line (see
// web/README.md); F1 opens the game's page.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "programs/demo_options.h"
#include "programs/web_runs.h"

int main(int argc, char** argv) {
  using namespace vurn;
  std::ostringstream errors;
  DemoOptions options;
  try {
    options = parseDemoOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const ConsoleError& error) {
    errors << "vurndemo: " << error.what() << '\n';
    std::cerr << errors.str();
    reportEnd(2, errors.str());
    return 2;
  }
  if (options.settings.dataFolder.empty()) options.settings.dataFolder = webDataFolder;
  placeThisProgram("vurndemo");
  const int status = runWebDemo(options, errors);
  std::cerr << errors.str();
  reportEnd(status, errors.str());
  return status;
}
