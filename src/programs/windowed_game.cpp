// The game in a window, as a player runs it.
#include <ctime>
#include <ostream>

#include "console/console.h"
#include "console/sdl/sdl_frontend.h"
#include "programs/game_runs.h"
#include "programs/game_screens.h"
#include "programs/program_settings.h"

namespace vurn {

namespace {

// The machine's date and time of day start the game's clock, read from the
// host: the seconds seed each new game.
void setClockFromTheMachine(Console& console) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16], time[16];
  std::strftime(date, sizeof date, "%m-%d-%Y", &local);
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  console.setClock(date, time);
}

}  // namespace

int runWindowed(const VurnOptions& options, std::ostream& errors) {
  try {
    SdlOptions window;
    window.scale = options.scale;
    window.integerScaling = options.integerScale;
    window.fullscreen = options.fullscreen;
    window.volume = options.volume;
    window.mute = options.mute;
    auto frontend = makeSdlFrontend(window);
    Console console(*frontend);
    applyFileOptions(console, options);
    setClockFromTheMachine(console);
    GameState state;
    applyProgramSettings(state);
    Game game{console, state};
    game.seed = options.seed;
    runGame(game, gameScreens());
  } catch (const ProgramEnd& end) {
    return end.status;
  } catch (const std::exception& error) {
    errors << "vurn: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace vurn
