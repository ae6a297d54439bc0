// The game in the browser's page: played with the keyboard, or run from a script.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>

#include "console/console.h"
#include "console/web/shown_headless.h"
#include "console/web/web_frontend.h"
#include "console/web/web_page.h"
#include "game/script_runner.h"
#include "launch/run_support.h"
#include "programs/game_runs.h"
#include "programs/game_screens.h"
#include "programs/log_place.h"
#include "programs/web_runs.h"

namespace vurn {

namespace {

// The player's log lives where the desktop keeps it; that folder is the browser's storage.
void openPlayersLogFolder(const VurnOptions& options) {
  if (!options.logFile.empty()) return;
  const std::string folder = userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!folder.empty()) vurn_web_open_kept_folder(folder.c_str());
}

// window.vurn.screen names the screen shown, as the state dump does, when it changes.
void reportScreens(WebFrontend& frontend, std::optional<Game>& game) {
  frontend.onWait = [&game, last = std::optional<ScreenId>()]() mutable {
    if (!game || last == game->screen) return;
    last = game->screen;
    reportToPage("screen", screenName(game->screen));
  };
}

}  // namespace

int runWebGame(const VurnOptions& given, bool clockGiven, std::ostream& errors) {
  try {
    VurnOptions options = given;
    const std::string clock = clockGiven ? options.clock : machineClock();
    openPlayersLogFolder(options);
    settleLog(options);
    WebOptions page;
    page.volume = options.volume;
    page.mute = options.mute;
    page.keptFile = options.logFile;
    WebFrontend frontend(page);
    std::optional<Game> game;
    reportScreens(frontend, game);
    GameState state;
    Console console(frontend, timingOf(options));
    runGame(startGameOn(game, console, state, options, clock, errors), gameScreens());
  } catch (const ProgramEnd& end) {
    return end.status;
  } catch (const std::exception& error) {
    errors << "vurn: " << error.what() << '\n';
    return 1;
  }
}

int runShownScript(const VurnOptions& given, bool playersLog, std::ostream& errors) {
  VurnOptions options = given;
  try {
    std::filesystem::create_directories(options.outFolder);
    if (playersLog) {
      // The player's own log, as the game's page plays on it, in place of a scratch copy.
      openPlayersLogFolder(options);
      VurnOptions asPlayed = options;
      asPlayed.headless = false;
      settleLog(asPlayed);
      options.logFile = asPlayed.logFile;
    } else {
      settleLog(options);
    }
  } catch (const std::exception& error) {
    errors << "vurn: " << error.what() << '\n';
    return 1;
  }
  ShownHeadlessFrontend frontend(playersLog ? options.logFile : std::string());
  Console console(frontend, timingOf(options));
  try {
    GameState state;
    std::optional<Game> game;
    startGameOn(game, console, state, options, options.clock, errors);
    ScriptRunner runner(*game, frontend, parseScript(readScript(options.script), options.script),
                        options.outFolder, options.script);
    runner.attach();
    // The runner names a loss from the game's events.
    game->events = &runner;
    runGame(*game, gameScreens());
  } catch (const ProgramEnd& end) {
    frontend.onWait = nullptr;
    frontend.showNow(console.screen());
    return end.status;
  } catch (const std::exception& error) {
    frontend.onWait = nullptr;
    frontend.showNow(console.screen());
    errors << "vurn: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace vurn
