// A game on the headless console for the simulation's tests: a boat in open water in
// quadrant 7, its island far off, and every ship out of the way until a test places it.
#pragma once

#include <cmath>
#include <utility>

#include "console/console.h"
#include "console/headless.h"
#include "scratch_log.h"
#include "state/game.h"
#include "state/game_state.h"
#include "sim/angles.h"

namespace vurn::test {

// The boat at (7000, 5500), heading north, surfaced, diesel, full supplies; the island of
// quadrant 7 at (9000, 8000) with half-axes 400 x 300; ships 2..8 sunk out of the way.
inline GameState openSea() {
  GameState state;
  auto& island = state.tables.quadrantTable[7];
  island = {0, 9000, 8000, 400, 300, 1, 4};
  auto& boat = state.ownBoat;
  boat.boatX = 7000;
  boat.boatY = 5500;
  boat.heading = 1.5708f;
  boat.periscope = -1;
  boat.oxygen = 1426;
  state.propulsion = {2, 0, 36040, 1000};
  state.settings.timeOfDay = 1;
  state.settings.soundOn = 1;
  state.screenState.horizonRow = 79;
  state.screenState.scopeSide = 1;
  state.screenState.fovLow1 = -0.1f;
  state.screenState.fovHigh1 = 0.7854f;
  state.screenState.fovLow2 = 5.4978f;
  state.screenState.fovHigh2 = 6.3f;
  state.mission.quadrant = 7;
  state.mission.islandRadiusX = 400;
  state.mission.islandRadiusY = 300;
  auto& ships = state.shipTable;
  ships.shipX[1] = 9000;
  ships.shipY[1] = 8000;
  ships.shipType[1] = 1;
  for (int k = 2; k <= 8; ++k) {
    ships.shipY[k] = -2000;
    ships.shipLeg[k] = 8;
    ships.shipType[k] = 4;
  }
  return state;
}

// Puts ship k at (x, y) on course `course` at `speed`, on leg `leg`, steering for a goal
// far ahead so that its route does not turn it.
inline void placeShip(GameState& state, int k, float type, float x, float y, float course = 0,
                      float speed = 0, float leg = 1) {
  auto& ships = state.shipTable;
  ships.shipType[k] = type;
  ships.shipX[k] = x;
  ships.shipY[k] = y;
  ships.shipCourse[k] = course;
  ships.shipSpeed[k] = speed;
  ships.shipLeg[k] = leg;
  ships.shipGoalX[k] = x + 5000;
  ships.shipGoalY[k] = y;
}

// Ranges and bearings of every object as the survey would find them, for the rules that
// read them without running the survey.
inline void measureRanges(GameState& state) {
  auto& ships = state.shipTable;
  for (int k = 1; k <= 8; ++k) {
    const float dx = ships.shipX[k] - state.ownBoat.boatX;
    const float dy = ships.shipY[k] - state.ownBoat.boatY;
    ships.shipRange[k] = std::sqrt(dx * dx + dy * dy);
    ships.shipBearing[k] = trueBearing(dx, dy);
  }
}

// A game on the headless console, with the random numbers seeded and an empty captain's
// log of its own.
struct SimGame {
  explicit SimGame(GameState start = openSea()) : state(std::move(start)) {
    console.randomize(7);
    console.setFilePath("LOG1", scratchLog(std::string(VURN_TEST_OUTPUT) + "/sim"));
  }
  HeadlessFrontend frontend;
  Console console{frontend};
  GameState state;
  Game game{console, state, 0, 0, ScreenId::controlRoom, std::nullopt};
};

}  // namespace vurn::test
