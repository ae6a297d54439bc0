// The simulation step at full speed with all eight objects in sight: in a view (no
// drawing) and on the control room, where a moving scene redraws the periscope view.
// Run: build/bench/sim/sim_bench ; items_per_second is steps a second, x_baseline the time
// of a step over the yardstick's (bench/baseline.h).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "baseline.h"
#include "console/console.h"
#include "console/headless.h"
#include "state/game.h"
#include "state/game_state.h"
#include "sim/own_boat.h"
#include "sim/simulation_step.h"

namespace vurn {
namespace {

// A plain hull with a funnel for every ship class, drawn at the ship's scale.
constexpr const char* hull = "BL8R16U2L3U2L2D2L11D2";

// The boat at periscope depth in quadrant 7 with the island 3000 units off, the subtender
// and six ships within 1350, each under way.
GameState busyScene() {
  GameState state;
  state.tables.quadrantTable[7] = {0, 9500, 7500, 400, 300, 1, 4};
  for (int type = 1; type <= 8; ++type) state.tables.silhouette[type].fill(hull);
  auto& boat = state.ownBoat;
  boat.boatX = 7000;
  boat.boatY = 5500;
  boat.heading = 1.0f;
  boat.speed = 3;
  boat.depth = 30;
  boat.periscope = 1;
  boat.oxygen = 1426;
  state.propulsion = {1, 3, 36040, 1000};
  state.settings.timeOfDay = 1;
  state.screenState.horizonRow = 79;
  state.screenState.scopeSide = 1;
  state.screenState.fovLow1 = -0.1f;
  state.screenState.fovHigh1 = 0.7854f;
  state.screenState.fovLow2 = 5.4978f;
  state.screenState.fovHigh2 = 6.3f;
  refreshQuadrant(state);
  auto& ships = state.shipTable;
  const float types[] = {0, 1, 3, 4, 5, 6, 7, 8, 4};
  for (int k = 2; k <= 8; ++k) {
    const float angle = 0.6f + 0.12f * static_cast<float>(k);
    ships.shipType[k] = types[k];
    ships.shipX[k] = boat.boatX + (300 + 100 * k) * std::cos(angle);
    ships.shipY[k] = boat.boatY + (300 + 100 * k) * std::sin(angle);
    ships.shipCourse[k] = 0.4f * static_cast<float>(k);
    ships.shipSpeed[k] = 2;
    ships.shipLeg[k] = 1;
    ships.shipGoalX[k] = 24000;
    ships.shipGoalY[k] = 19000;
  }
  return state;
}

// Runs the step, putting the boat, the ships and the torpedoes back every 20 steps so that
// the ships stay in sight, the boat clear of trouble and the torpedoes short of their reach.
void runSteps(benchmark::State& bench, float inView, int torpedoes, const char* goal) {
  HeadlessFrontend frontend;
  Console console(frontend);
  console.screenMode(ScreenMode::Graphics320);
  console.colorGraphics(8, 1);
  console.randomize(7);
  GameState state = busyScene();
  state.screenState.inView = inView;
  // Torpedoes running from the first tubes, fanned out away from the ships: each step tests
  // them against every ship near enough, and none hits, so the scene stays as it is.
  auto& arms = state.armament;
  for (int t = 1; t <= torpedoes; ++t) {
    arms.torpX[t] = state.ownBoat.boatX;
    arms.torpY[t] = state.ownBoat.boatY;
    arms.torpSpeed[t] = 45;
    arms.torpCourse[t] = 0.9f + 0.1f * static_cast<float>(t) + 3.14159f;
    arms.torpRun[t] = 1;
  }
  const OwnBoat boat = state.ownBoat;
  const ShipTable ships = state.shipTable;
  const Armament armament = state.armament;
  Game game{console, state, 0, 0, ScreenId::controlRoom, std::nullopt};
  int sinceReset = 0;
  for (auto _ : bench) {
    if (++sinceReset == 20) {
      sinceReset = 0;
      state.ownBoat = boat;
      state.shipTable = ships;
      state.armament = armament;
      state.mission.alertTimer = 0;
    }
    simulationStep(game);
  }
  if (state.shipTable.sightCount != 8) bench.SkipWithError("not every object was in sight");
  bench.SetItemsProcessed(static_cast<std::int64_t>(game.steps));
  reportAgainstBaseline(bench, goal);
}

void stepInAView(benchmark::State& bench) { runSteps(bench, 1, 0, "no goal: without torpedoes"); }
// The figure with a goal: every object in sight and two torpedoes running.
void simulationStep(benchmark::State& bench) { runSteps(bench, 1, 2, "goal: under 1 us"); }
void stepOnTheControlRoom(benchmark::State& bench) {
  runSteps(bench, 0, 0, "no goal: redraws the periscope view");
}

BENCHMARK(sineCosineBaseline);
BENCHMARK(simulationStep);
BENCHMARK(stepInAView);
BENCHMARK(stepOnTheControlRoom);

}  // namespace
}  // namespace vurn
