// How long each view takes to draw whole, and one radar pass's sweep, contacts and
// readouts with the island and every ship in range.
#include <benchmark/benchmark.h>

#include "console/console.h"
#include "console/headless.h"
#include "state/game_state.h"
#include "pictures/sprite_capture.h"
#include "pictures/chart_picture.h"
#include "pictures/damage_picture.h"
#include "pictures/quadrant_picture.h"
#include "pictures/radar_picture.h"

namespace vurn {
namespace {

// Times how long the radar, damage report, chart and quadrant map take to draw on a headless
// console. Each benchmark builds its own Bench before its loop, so the mode change, the sprite
// capture and the filling of the tables stay out of the figure. The whole-view benchmarks then
// redraw their picture in each iteration, while radarPass draws the radar screen once beforehand
// and times just the passes over it.
struct Bench {
  Bench() {
    console.screenMode(ScreenMode::Graphics320);
    captureSprites(console, state.sprites);
    auto& ships = state.shipTable;
    for (int k = 1; k <= 8; ++k) {
      ships.shipRange[k] = 150.0f * k;
      ships.shipRelBearing[k] = 0.8f * k;
      ships.shipX[k] = 3000.0f * k;
      ships.shipY[k] = 2000.0f * k;
    }
    state.compartments.damage.fill(1);
    state.mission.quadrant = 5;
    // Must follow the loop, which gave entry 1 the position 3000, 2000.
    ships.shipX[1] = 22920;
    ships.shipY[1] = 2280;
    state.mission.islandRadiusX = 1200;
    state.mission.islandRadiusY = 1400;
    state.mission.islandOutline = 1;
    state.mission.islandOutlineScale = 10;
    state.tables.islandShape[1] = "C3BR10U10L20D20R20U10";  // a square coast round the centre
  }
  // Members are built in the order declared, so the front end has to stay above the console that
  // takes it.
  HeadlessFrontend frontend;
  Console console{frontend};
  GameState state;
};

void radarPass(benchmark::State& run) {
  Bench b;
  drawRadarScreen(b.console, b.state);
  for (auto _ : run) {
    drawSweep(b.console, b.state);
    plotContacts(b.console, b.state);
    printRadarReadouts(b.console, b.state);
    // Turned last, so the three calls above work from one sweep position and the next iteration
    // gets the new one.
    turnSweep(b.state);
  }
}
BENCHMARK(radarPass)->Unit(benchmark::kMicrosecond);

void wholeRadar(benchmark::State& run) {
  Bench b;
  for (auto _ : run) drawRadarScreen(b.console, b.state);
}
BENCHMARK(wholeRadar)->Unit(benchmark::kMicrosecond);

void wholeDamageReport(benchmark::State& run) {
  Bench b;
  for (auto _ : run) drawDamageReport(b.console, b.state);
}
BENCHMARK(wholeDamageReport)->Unit(benchmark::kMicrosecond);

void wholeChart(benchmark::State& run) {
  Bench b;
  for (auto _ : run) {
    drawChart(b.console, 0);
    plotBoatOnChart(b.console, b.state);
    plotShipsOnChart(b.console, b.state);
  }
}
BENCHMARK(wholeChart)->Unit(benchmark::kMicrosecond);

void wholeQuadrantMap(benchmark::State& run) {
  Bench b;
  for (auto _ : run) {
    drawQuadrantFrame(b.console, 0);
    drawQuadrantIsland(b.console, b.state);
  }
}
BENCHMARK(wholeQuadrantMap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vurn
