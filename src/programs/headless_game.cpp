// The scripted run: a game on the virtual clock, driven by a script from its waits.
#include <filesystem>
#include <ostream>

#include "console/console.h"
#include "console/png.h"
#include "programs/game_runs.h"
#include "programs/game_screens.h"
#include "programs/log_place.h"
#include "launch/run_support.h"
#include "programs/program_settings.h"
#include "logbook/log_file.h"
#include "game/script_runner.h"
#include "game/state_dump.h"

namespace vurn {

// Builds a game on a console with a virtual clock and runs it from a script or a recording,
// turning the way it ends into an exit status. The constructor settles the log, lets the key tape
// override the options, and only then builds console, state and game from them. run() and replay()
// both finish in runToEnd(), and runHeadless() adds the files wanted afterwards. The helpers at
// the top that ready a console take any console, not just the headless one.
void applyFileOptions(Console& console, const VurnOptions& options) {
  console.setDataFolder(options.dataFolder);
  console.setFilePath("LOG1", options.logFile);
}

void checkCaptainsLog(Console& console, std::ostream& errors) {
  const std::string warning = checkLog(console);
  if (!warning.empty()) errors << "vurn: " << warning << '\n';
}

Game& startGameOn(std::optional<Game>& game, Console& console, GameState& state, const VurnOptions& options,
                  const std::string& clock, std::ostream& errors) {
  // The log's path must be set before the check, which would otherwise not look at the log of
  // these options.
  applyFileOptions(console, options);
  checkCaptainsLog(console, errors);
  applyProgramSettings(state, options);
  // "01-01-1943 12:00:00" splits into ten characters of date and, past the space at index 10, the
  // time. A text shorter than 11 characters makes substr throw.
  console.setClock(clock.substr(0, 10), clock.substr(11));
  game.emplace(Game{console, state});
  game->seed = options.seed;
  // The reference points into the caller's optional and lasts only as long as the game in it.
  return *game;
}

Timing timingOf(const VurnOptions& options) {
  Timing timing;
  timing.passMs = options.passMs;
  return timing;
}

namespace {

VurnOptions withLogSettled(VurnOptions options) {
  settleLog(options);
  return options;
}

}  // namespace

// The order of the members matters: tape_ may rewrite options_ and clock_ for a replay, so the
// console's timing, the clock and the seed are taken after it. The step counter is a lambda
// because the game is made later than the console it needs.
HeadlessGame::HeadlessGame(const VurnOptions& options)
    : options_(withLogSettled(options)),
      clock_(options_.clock),
      tape_(options_, clock_),
      console_(std::make_unique<Console>(tape_.wrap(frontend_, [this] { return game_ ? game_->steps : 0; }),
                                         timingOf(options_))),
      state_(std::make_unique<GameState>()),
      game_(std::make_unique<Game>(Game{*console_, *state_})) {
  applyFileOptions(*console_, options_);
  console_->setClock(clock_.substr(0, 10), clock_.substr(11));
  game_->seed = options_.seed;
  applyProgramSettings(*state_, options_);
  game_->events = &listeners_;
  if (!options_.eventsFile.empty()) {
    eventsFile_ = std::make_unique<EventsFile>(*game_, options_.eventsFile);
    listeners_.add(*eventsFile_);
  }
}

HeadlessGame::~HeadlessGame() = default;

int HeadlessGame::run(std::string_view script, const std::string& scriptName, std::ostream& errors,
                      std::string_view opening) {
  try {
    std::filesystem::create_directories(options_.outFolder);
    // Both scripts are parsed before the game starts, so a fault in either ends the run with
    // status 1 and no play.
    std::vector<ScriptCommand> commands = parseScript(opening, "opening");
    std::vector<ScriptCommand> rest = parseScript(script, scriptName);
    commands.insert(commands.end(), rest.begin(), rest.end());
    ScriptRunner runner(*game_, frontend_, std::move(commands), options_.outFolder, scriptName);
    runner.attach();
    // The script names a loss as the game's boat-lost event tells it.
    Listening hearing(listeners_, runner);
    return runToEnd(errors);
  } catch (const std::exception& error) {
    errors << "vurn: " << error.what() << '\n';
    return 1;
  }
}

int HeadlessGame::replay(std::ostream& errors) { return runToEnd(errors); }

int HeadlessGame::runToEnd(std::ostream& errors) {
  try {
    checkCaptainsLog(*console_, errors);
    runGame(*game_, gameScreens());
  } catch (const ProgramEnd& end) {
    // The front end outlives the script runner, which is local to run(), so no wait hook may stay
    // behind.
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
    HeadlessGame game(options);
    int status = 0;
    if (options.replay.empty()) {
      status = game.run(readScript(options.script), options.script, errors);
    } else {
      status = game.replay(errors);
      // replay() doesn't make the out folder as run() does. The picture and state are written
      // whatever the status, so a failed replay leaves them too.
      std::filesystem::create_directories(options.outFolder);
      writePng(game.console().screen(), options.outFolder + "/replay.png");
      writeStateJson(game.game(), options.outFolder + "/replay.json");
    }
    if (!options.soundLog.empty()) writeSoundLog(options.soundLog, game.frontend().soundLog());
    return status;
  } catch (const std::exception& error) {
    errors << "vurn: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace vurn
