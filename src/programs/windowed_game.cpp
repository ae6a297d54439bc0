// The game in a window, as a player runs it.
#include <ostream>

#include "console/console.h"
#include "console/sdl/sdl_frontend.h"
#include "programs/game_runs.h"
#include "programs/game_screens.h"
#include "programs/run_support.h"
#include "programs/program_settings.h"

namespace vurn {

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
