// The game program in the browser: the page's parameters come as the command line (see
// web/README.md); the game played with the keyboard, or a headless script shown in the page.
#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "launch/options.h"
#include "programs/web_runs.h"

int main(int argc, char** argv) {
  using namespace vurn;
  std::vector<std::string> args(argv + 1, argv + argc);
  // The page's own word, not an option of the desktop's: a script run on the player's log.
  const auto playersLogWord = std::find(args.begin(), args.end(), "--players-log");
  const bool playersLog = playersLogWord != args.end();
  if (playersLog) args.erase(playersLogWord);
  std::ostringstream errors;
  VurnOptions options;
  try {
    // The page has no configuration file: its parameters are the whole command line.
    options = parseVurnOptions(args);
  } catch (const ConsoleError& error) {
    errors << "vurn: " << error.what() << '\n';
    std::cerr << errors.str();
    reportEnd(2, errors.str());
    return 2;
  }
  if (options.dataFolder.empty()) options.dataFolder = webDataFolder;
  placeThisProgram("vurn");
  const bool clockGiven = std::find(args.begin(), args.end(), "--clock") != args.end();
  const int status = options.headless ? runShownScript(options, playersLog, errors) : runWebGame(options, clockGiven, errors);
  std::cerr << errors.str();
  reportEnd(status, errors.str());
  return status;
}
