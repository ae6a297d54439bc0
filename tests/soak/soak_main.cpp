// vurn_soak: plays the game headless with seeded random keys for a number of steps, under
// whatever sanitizers the build has, and stops at the first broken rule.
//   vurn_soak [--steps N] [--seed S] [--data DIR] [--log FILE]
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "console/console.h"
#include "programs/game_runs.h"
#include "programs/game_screens.h"
#include "game/screen_loop.h"
#include "soak_driver.h"

namespace {

// Runs game after game in one process until the step budget is spent, then prints the tallies. The
// options choose the budget, the seed and the log; each pass of the loop builds a new front end,
// console, state and driver, while the figures and the log file carry over from run to run.
// Control leaves a game by exception: the driver's wait hook throws to stop the soak or report a
// broken rule, and the program's own end starts another run. The exit status is 0 when the soak
// finishes, 1 on a failure and 2 for bad options.
struct SoakOptions {
  std::uint64_t steps = 200000;
  std::uint32_t seed = 1;
  std::string dataFolder = VURN_DATA_DIR;
  std::string logFile;  // empty: a fresh copy of the delivered log
};

SoakOptions parseOptions(int argc, char** argv) {
  SoakOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Options come in name and value pairs, so a name at the end of the line is refused here,
    // before it is looked up.
    if (i + 1 >= argc) throw std::runtime_error("option " + option + " needs a value");
    const std::string value = argv[++i];
    if (option == "--steps") {
      options.steps = std::stoull(value);
    } else if (option == "--seed") {
      options.seed = static_cast<std::uint32_t>(std::stoul(value));
    } else if (option == "--data") {
      options.dataFolder = value;
    } else if (option == "--log") {
      options.logFile = value;
    } else {
      throw std::runtime_error("unknown option " + option);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vurn;
  namespace fs = std::filesystem;
  SoakOptions options;
  try {
    options = parseOptions(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "vurn_soak: " << error.what() << "\nusage: vurn_soak [--steps N] [--seed S] [--data DIR] [--log FILE]\n";
    return 2;
  }
  if (options.logFile.empty()) {
    // The seed is part of the name, so seed 7 plays on vurn-soak-LOG1-7; overwriting makes a
    // repeat start from the delivered log again. A file given with --log is played on directly.
    options.logFile = (fs::temp_directory_path() / ("vurn-soak-LOG1-" + std::to_string(options.seed))).string();
    fs::copy_file(fs::path(options.dataFolder) / "LOG1", options.logFile, fs::copy_options::overwrite_existing);
  }
  VurnOptions files;
  files.dataFolder = options.dataFolder;
  files.logFile = options.logFile;

  const auto started = std::chrono::steady_clock::now();
  // Each run takes two draws, first the game's seed and then the driver's, so the third run uses
  // draws five and six. Reordering or adding draws changes what a given --seed plays.
  std::mt19937 seeds(options.seed);
  SoakFigures figures;
  while (figures.steps < options.steps) {
    HeadlessFrontend frontend;
    frontend.keepSoundLog = false;
    Console console(frontend);
    GameState state;
    Game game{console, state};
    applyFileOptions(console, files);
    console.setClock("07-14-1986", "12:00:00");
    // The remainder keeps the game's seed within 0 to 32767.
    game.seed = static_cast<int>(seeds() % 32768);
    // Declared outside the try block so the handlers can still ask it for the last keys; it refers
    // to the game, front end and figures, which must outlive it.
    SoakDriver driver(game, frontend, options.logFile, seeds(), options.steps, figures);
    driver.attach();
    ++figures.games;
    try {
      runGame(game, gameScreens());
    } catch (const SoakDone&) {
      break;
    } catch (const ProgramEnd&) {
      ++figures.programEnds;  // the game ended itself: a new one goes on
    } catch (const SoakFailure& failure) {
      // SoakFailure needs a handler of its own because the std::exception one below cannot catch
      // it.
      std::cerr << "vurn_soak: seed " << options.seed << ", game " << figures.games << ", " << failure.what;
      return 1;
    } catch (const std::exception& error) {
      std::cerr << "vurn_soak: seed " << options.seed << ", game " << figures.games << ", after step "
                << figures.steps << ": the game stopped: " << error.what() << "\nlast keys:\n"
                << driver.recentKeys();
      return 1;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "vurn_soak: seed " << options.seed << ": " << figures.steps << " steps checked, "
            << figures.keys << " keys, " << seconds << " s\n"
            << "  " << figures.games << " runs of the program (" << figures.programEnds << " ended by the program), "
            << figures.gamesStarted << " games (" << figures.fullLogGames << " begun with the log full), "
            << figures.gamesLost << " lost (played again)\n"
            << "  " << figures.sinkings << " ships sunk (" << figures.attacks << " torpedoes fired by the soak's attacks), "
            << figures.missionsCounted << " missions counted in the log\n"
            << "  the full log's question asked " << figures.logFullQuestions << " times, a trapped key pressed during "
            << figures.logFullTrapped << "\n"
            << "  the radio room's orders begun " << figures.radioOrders << " times, a trapped key pressed during "
            << figures.radioOrdersTrapped << "\n"
            << "  screens entered:";
  for (const auto& [screen, count] : figures.screenVisits) std::cout << ' ' << screen << ' ' << count;
  std::cout << '\n';
  return 0;
}
