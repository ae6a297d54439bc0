// The torpedoes: doors, firing, the run of the four tubes and the hit test.
#include "sim/torpedoes.h"

#include <cmath>

#include "console/numbers.h"
#include "state/compartments.h"
#include "state/game.h"
#include "state/kept_whole.h"
#include "state/ship_classes.h"
#include "pictures/panel_elements.h"
#include "sim/torpedo_hit.h"

namespace vurn {

namespace {

float signOf(float x) { return x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f); }

// The tube to fire next, or 0 when the next in turn is still busy.
int nextTube(const Armament& arms) {
  if (arms.lastTube >= torpedoTubes) return arms.torpSpeed[1] == 0 ? 1 : 0;
  const int next = cint(arms.lastTube) + 1;
  return arms.torpSpeed[next] == 0 ? next : 0;
}

void finishRun(Game& game, int t) {
  GameState& state = game.state;
  Armament& arms = state.armament;
  // A torpedo that hit runs on harmlessly to the end of its run; only a miss is told.
  if (arms.torpHit[t] == 0) report(game, EventKind::torpedoRanOut, tubeName(t));
  arms.torpX[t] = arms.torpY[t] = -999;
  arms.torpSpeed[t] = arms.torpCourse[t] = arms.torpRun[t] = arms.torpHit[t] = 0;
  // The tube shows loaded again when torpedoes remain aboard for it.
  if (torpedoTubes - t < arms.torpedoes && state.screenState.inView == 0) {
    game.console.sound(600, 4 * state.settings.soundOn);
    placeTube(game.console, state, t, PutAction::Or);
  }
}

void advanceTorpedoes(Game& game) {
  Armament& arms = game.state.armament;
  for (int t = 1; t <= torpedoTubes; ++t) {
    if (arms.torpSpeed[t] == 0) continue;
    arms.torpX[t] = arms.torpX[t] + arms.torpSpeed[t] * std::cos(arms.torpCourse[t]);
    arms.torpY[t] = arms.torpY[t] + arms.torpSpeed[t] * std::sin(arms.torpCourse[t]);
    arms.torpRun[t] = arms.torpRun[t] + arms.torpSpeed[t];
    if (arms.torpRun[t] > torpedoReach) finishRun(game, t);
  }
}

// Every ship in sight (not the island, not beyond 1200) against every torpedo that runs
// and has not hit yet; a hit is dealt with before the next tube is tested.
void testHits(Game& game) {
  const GameState& state = game.state;
  const ShipTable& ships = state.shipTable;
  const Armament& arms = state.armament;
  for (int i = 1; i <= cint(ships.sightCount); ++i) {
    const int s = cint(ships.sightList[i]);
    if (s == ShipSlot::island || ships.shipRange[s] > hitRange) continue;
    for (int t = 1; t <= torpedoTubes; ++t) {
      if (arms.torpSpeed[t] == 0 || arms.torpHit[t] != 0) continue;
      const float dx = arms.torpX[t] - ships.shipX[s];
      const float dy = arms.torpY[t] - ships.shipY[s];
      if (insideHitZone(dx, dy, ships.shipCourse[s], ships.shipType[s])) torpedoHit(game, t, s);
    }
  }
}

}  // namespace

std::string tubeName(int t) { return "tube " + std::to_string(t); }

bool torpedoesRunning(const GameState& state) {
  const auto& speed = state.armament.torpSpeed;
  return speed[1] + speed[2] + speed[3] + speed[4] > 0;
}

void toggleDoors(Game& game) {
  GameState& state = game.state;
  Armament& arms = state.armament;
  Propulsion& engines = state.propulsion;
  game.console.sound(3000, state.settings.soundOn);
  const float change = signOf(std::fabs(engines.orderedSpeed)) * engines.engineMode * doorsKnotsPerEngine;
  if (arms.doorsOpen == 0) {
    placeLamp(game.console, state, doorsLamp, true);
    arms.doorsOpen = 1;
    engines.orderedSpeed = engines.orderedSpeed - change;
  } else {
    placeLamp(game.console, state, doorsLamp, false);
    arms.doorsOpen = 0;
    engines.orderedSpeed = engines.orderedSpeed + change;
  }
}

void fireTorpedo(Game& game) {
  GameState& state = game.state;
  Armament& arms = state.armament;
  const bool torpedoRoomDamaged = state.compartments.damage[Compartment::torpedoRoom] > 0;
  if (torpedoRoomDamaged || arms.doorsOpen == 0 || arms.torpedoes <= 0) return;
  const int tube = nextTube(arms);
  if (tube == 0) return;
  KeptWhole whole(game);
  arms.lastTube = static_cast<float>(tube);
  game.console.sound(600, state.settings.soundOn);
  // quirk: the tube's box is flipped, not cleared, so with fewer than four aboard a tube
  // shown empty shows loaded while its torpedo runs.
  placeTube(game.console, state, tube, PutAction::Xor);
  arms.torpedoes = arms.torpedoes - 1;
  printTorpedoes(game.console, state);
  const OwnBoat& boat = state.ownBoat;
  arms.torpX[tube] = boat.boatX;
  arms.torpY[tube] = boat.boatY;
  arms.torpCourse[tube] = boat.heading;
  arms.torpSpeed[tube] = torpedoSpeed;
  report(game, EventKind::torpedoFired, tubeName(tube));
}

void runTorpedoes(Game& game) {
  for (int sub = 0; sub < torpedoSubSteps; ++sub) {
    advanceTorpedoes(game);
    testHits(game);
  }
}

bool insideHitZone(float dx, float dy, float shipCourse, float shipType) {
  // A torpedo beyond the widest zone misses without the angles being worked out (most
  // tests, every step a torpedo runs).
  const float distance = std::sqrt(dx * dx + dy * dy);
  if (distance >= widestHitZone) return false;
  const float a = dx == 0 ? signOf(dy) * 1.5708f : std::atan(dy / dx);
  const float alongKeel = std::pow(std::cos(a - shipCourse), 6.0f);
  const ClassFacts& ship = classFacts(shipType);
  return distance < alongKeel * ship.keelReach + ship.beamReach;
}

}  // namespace vurn
