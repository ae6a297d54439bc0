// The scripted run: a game on the virtual clock, driven by a script from its waits.
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "console/console.h"
#include "programs/game_runs.h"
#include "programs/game_screens.h"
#include "programs/log_place.h"
#include "programs/run_support.h"
#include "programs/program_settings.h"
#include "shell/script_runner.h"

namespace vurn {

void applyFileOptions(Console& console, const VurnOptions& options) {
  console.setDataFolder(options.dataFolder);
  console.setFilePath("LOG1", placeLog(options, std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

HeadlessGame::HeadlessGame(const VurnOptions& options)
    : options_(options),
      console_(std::make_unique<Console>(frontend_)),
      state_(std::make_unique<GameState>()),
      game_(std::make_unique<Game>(Game{*console_, *state_})) {
  applyFileOptions(*console_, options_);
  console_->setClock(options_.clock.substr(0, 10), options_.clock.substr(11));
  game_->seed = options_.seed;
  applyProgramSettings(*state_);
}

HeadlessGame::~HeadlessGame() = default;

int HeadlessGame::run(std::string_view script, const std::string& scriptName, std::ostream& errors,
                      std::string_view opening) {
  try {
    std::filesystem::create_directories(options_.outFolder);
    std::vector<ScriptCommand> commands = parseScript(opening, "opening");
    std::vector<ScriptCommand> rest = parseScript(script, scriptName);
    commands.insert(commands.end(), rest.begin(), rest.end());
    ScriptRunner runner(*game_, frontend_, std::move(commands), options_.outFolder, scriptName);
    runner.attach();
    runGame(*game_, gameScreens());
  } catch (const ProgramEnd& end) {
    frontend_.onWait = nullptr;
    return end.status;
  } catch (const std::exception& error) {
    frontend_.onWait = nullptr;
    errors << "vurn: " << error.what() << '\n';
    return 1;
  }
}

int runHeadless(const VurnOptions& options, std::ostream& errors) {
  try {
    const std::string script = readScript(options.script);
    HeadlessGame game(options);
    int status = game.run(script, options.script, errors);
    if (!options.soundLog.empty()) writeSoundLog(options.soundLog, game.frontend().soundLog());
    return status;
  } catch (const std::exception& error) {
    errors << "vurn: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace vurn
