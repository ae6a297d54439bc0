// How long the control room takes to draw whole, and one pass of its loop while the boat
// dives and turns at speed with the needles moving.
#include <benchmark/benchmark.h>

#include "console/console.h"
#include "console/headless.h"
#include "shell/control_room.h"
#include "shell/game.h"
#include "shell/key_traps.h"
#include "shell/main_loop.h"
#include "shell/sprite_capture.h"
#include "shell/start_up.h"

namespace vurn {
namespace {

// The start of a game in open water: the island far off and no ship in sight.
struct Bench {
  Bench() {
    console.screenMode(ScreenMode::Graphics320);
    captureSprites(console, state.sprites);
    setStartValues(state);
    state.settings.soundOn = 0;
    state.ownBoat.boatX = 7000;
    state.ownBoat.boatY = 5500;
    state.tables.quadrantTable[7] = {0, 9000, 8000, 400, 300, 1, 4};
    state.mission.islandRadiusX = 400;
    state.mission.islandRadiusY = 300;
    state.shipTable.shipX[1] = 9000;
    state.shipTable.shipY[1] = 8000;
    for (int k = 2; k <= 8; ++k) state.shipTable.shipY[k] = -2000;
    game.screen = ScreenId::controlRoom;
  }
  HeadlessFrontend frontend;
  Console console{frontend};
  GameState state;
  Game game{console, state};
};

void drawWholeControlRoom(benchmark::State& run) {
  Bench b;
  for (auto _ : run) {
    drawControlRoom(b.console, b.state);
    benchmark::DoNotOptimize(b.console.screen().pixels().data());
  }
}
BENCHMARK(drawWholeControlRoom)->Unit(benchmark::kMicrosecond);

// Every needle moves on every pass: the speed hunts its order, the boat dives and turns.
void controlRoomPass(benchmark::State& run) {
  Bench b;
  drawControlRoom(b.console, b.state);
  armTraps(b.game);
  auto& boat = b.state.ownBoat;
  b.state.propulsion.engineMode = 1;
  boat.rudder = 0.005f;
  boat.diveRate = 1;
  boat.depth = 100;
  for (auto _ : run) {
    b.state.propulsion.orderedSpeed = boat.speed < 5 ? 10 : 0;
    if (boat.depth > 300) boat.depth = 100;
    // Air and charge would run out over a long run and end the game.
    boat.oxygen = 1000;
    b.state.propulsion.battery = 900;
    b.state.screenState.needleTick = 2;
    mainLoopPass(b.game);
  }
}
BENCHMARK(controlRoomPass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vurn
