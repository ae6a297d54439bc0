// The game in a window, as a player runs it.
#include <optional>
#include <string>
#include <ostream>

#include "console/console.h"
#include "console/sdl/sdl_frontend.h"
#include "game/game_aids.h"
#include "programs/game_runs.h"
#include "programs/log_place.h"
#include "programs/game_screens.h"
#include "launch/run_support.h"

namespace vurn {

int runWindowed(const VurnOptions& given, std::ostream& errors) {
  try {
    VurnOptions options = given;
    // Read once, so that the tape and the game's start are given the same time.
    std::string clock = machineClock();
    // Must come before the tape and the game are built, as both are handed these options with the
    // log's place settled.
    settleLog(options);
    KeyTape tape(options, clock);
    SdlOptions window;
    window.scale = options.scale;
    window.integerScaling = options.integerScale;
    window.fullscreen = options.fullscreen;
    window.volume = options.volume;
    window.mute = options.mute;
    if (tape.replaying()) window.title = "VURN - replay";
    std::optional<Game> game;
    // The game is still empty when the window is made; the lambda looks it up at each call and
    // gives null until startGameOn has filled it.
    if (options.aids) window.aids = gameAids([&game]() -> Game* { return game ? &*game : nullptr; });
    auto frontend = makeSdlFrontend(window);
    BridgeListener bridge(*frontend);
    GameState state;
    Console console(tape.wrap(*frontend, [&game] { return game ? game->steps : 0; }), timingOf(options));
    startGameOn(game, console, state, options, clock, errors);
    // Set before runGame, which does not return.
    if (options.aids) game->events = &bridge;
    runGame(*game, gameScreens());
  } catch (const ProgramEnd& end) {
    return end.status;
  } catch (const std::exception& error) {
    errors << "vurn: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace vurn
