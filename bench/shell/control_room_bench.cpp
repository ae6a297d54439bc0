// How long the control room takes to draw whole, and one pass of its loop while the boat
// dives and turns at speed with the needles moving; what the window's aids ask of the game
// at every wait.
#include <benchmark/benchmark.h>

#include "baseline.h"
#include "console/console.h"
#include "console/headless.h"
#include "console/sdl/aids_layer.h"
#include "game/game_aids.h"
#include "pictures/control_room.h"
#include "state/game.h"
#include "controlroom/key_traps.h"
#include "controlroom/main_loop.h"
#include "pictures/periscope_view.h"
#include "pictures/sprite_capture.h"
#include "state/start_values.h"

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
  reportAgainstBaseline(run, "goal: under 60 us");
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
  reportAgainstBaseline(run, "goal: under 5 us");
}
BENCHMARK(controlRoomPass)->Unit(benchmark::kMicrosecond);

// Every wait of the window (a hundred a second) asks the aids what they show: the strip's
// status from the game, compared with the frame last shown. The boat moves, so the status
// is written afresh each time.
void aidsEachWait(benchmark::State& run) {
  Bench b;
  AidsLayer aids(gameAids([&b] { return &b.game; }));
  AidsView shown;
  double ms = 0;
  int changes = 0;
  for (auto _ : run) {
    b.state.ownBoat.depth = static_cast<float>(static_cast<int>(ms) % 300);
    const AidsView view = aids.at(ms);
    if (view != shown) ++changes, shown = view;
    ms += 10;
  }
  benchmark::DoNotOptimize(changes);
  reportAgainstBaseline(run, "no goal");
}
BENCHMARK(aidsEachWait)->Unit(benchmark::kMicrosecond);

// A freighter's outline, as the silhouette files give one.
constexpr const char* freighter =
    "BL40R80E4U2L6U3L10U4L4D4L24U6L4U8R2D8L2BL8U3L8D3L12H4D2F4"
    "BR60BU3NU12NE6NH6BL30NU14NE8NH8BL20U5R6D5BR14U9R5D9";

// Six ships close aboard in the trained field of view, drawn at scale 250.
void periscopeViewSixShips(benchmark::State& run) {
  Bench b;
  auto& ships = b.state.shipTable;
  for (auto& aspects : b.state.tables.silhouette) aspects.fill(freighter);
  b.state.screenState.horizonRow = 79;
  b.state.screenState.fovLow1 = -0.1f;
  b.state.screenState.fovHigh1 = 0.7854f;
  ships.sightCount = 6;
  for (int i = 1; i <= 6; ++i) {
    const int s = i + 2;
    ships.sightList[i] = static_cast<float>(s);
    ships.shipType[s] = static_cast<float>(2 + i);
    ships.shipAspect[s] = 1;
    ships.shipRelBearing[s] = 0.1f * static_cast<float>(i);
    ships.shipScreenX[s] = 40.0f * static_cast<float>(i);
    ships.shipScale[s] = 250;
  }
  for (auto _ : run) {
    drawPeriscopeView(b.console, b.state);
    benchmark::DoNotOptimize(b.console.screen().pixels().data());
  }
  reportAgainstBaseline(run, "goal: under 300 us");
}
BENCHMARK(periscopeViewSixShips)->Unit(benchmark::kMicrosecond);
BENCHMARK(sineCosineBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vurn
