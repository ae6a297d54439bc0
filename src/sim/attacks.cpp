// The escorts' attacks with their sonar ping, and the replenishment at the subtender.
#include "sim/attacks.h"

#include <cmath>
#include <string>

#include "console/numbers.h"
#include "state/compartments.h"
#include "state/game.h"
#include "state/kept_whole.h"
#include "state/ship_classes.h"
#include "state/start_values.h"
#include "pictures/panel_elements.h"

namespace vurn {

namespace {

constexpr float fullGauge = 400;  // fuel gauge, fuel / fuelPerGaugeUnit

void hitTones(Game& game) {
  const float soundOn = game.state.settings.soundOn;
  game.console.sound(80, 2 * soundOn);
  game.console.sound(100, 8 * soundOn);
  game.console.sound(80, 4 * soundOn);
}

// While escorts hunt a ping is heard every three seconds of the clock, never twice in
// the same second however many escorts attack.
void sonarPing(Game& game) {
  const int second = game.console.clockSecond();
  Mission& mission = game.state.mission;
  if (second % 3 != 0 || static_cast<float>(second) == mission.lastPingSecond) return;
  mission.lastPingSecond = static_cast<float>(second);
  game.console.play("T40O4L64B-T100L9B");
}

void refuel(Game& game) {
  GameState& state = game.state;
  Console& console = game.console;
  float gauge = state.propulsion.fuel / fuelPerGaugeUnit;
  while (gauge < fullGauge) {
    gauge = gauge + 0.1f;
    if (roundedMod(gauge, 10) == 0) console.sound(1500, 0.7f * state.settings.soundOn);
    if (state.screenState.inView == 0) {
      console.locate(14, 32);
      console.printUsing("####", static_cast<float>(cint(gauge)));
    }
  }
  state.propulsion.fuel = gauge * fuelPerGaugeUnit;
  console.sound(37, 0);
}

void reload(Game& game) {
  GameState& state = game.state;
  // quirk: the tubes' boxes are not put back; they show loaded again as each tube's
  // torpedo ends its run, or when the control room is next drawn.
  while (state.armament.torpedoes < fullTorpedoLoad) {
    state.armament.torpedoes = state.armament.torpedoes + 1;
    game.console.pauseTurns(600);
    if (state.screenState.inView == 0) printTorpedoes(game.console, state);
  }
}

void repair(Game& game) {
  GameState& state = game.state;
  for (int k = 1; k <= Compartment::count; ++k) state.compartments.damage[k] = 0;
  state.screenState.damageCount = 0;
  if (state.screenState.inView == 0) placeLamp(game.console, state, damageLamp, false);
}

}  // namespace

float escortReach(float depth) { return escortReachAtSurface - depth * escortReachPerFoot; }

void escortAttack(Game& game, int escort) {
  GameState& state = game.state;
  Console& console = game.console;
  // The chance is drawn on every attack, within reach or not.
  const float chance = console.rnd();
  if (state.shipTable.shipRange[escort] < escortReach(state.ownBoat.depth) &&
      chance < state.settings.difficulty * escortHitChancePerLevel + escortHitChance) {
    const int compartment = static_cast<int>(floorOf(console.rnd() * Compartment::count)) + 1;
    state.compartments.damage[compartment] = 1;
    hitTones(game);
    report(game, EventKind::damaged,
           std::string(compartmentName(compartment)) + ", by a " + classFacts(state.shipTable.shipType[escort]).name);
  }
  if (state.settings.soundOn == 0) return;
  sonarPing(game);
}

bool parallelToTender(const GameState& state) {
  const float tenderCourse = state.shipTable.shipCourse[ShipSlot::tender];
  const float difference = std::fabs(tenderCourse - state.ownBoat.heading);
  return difference > 5.887f || difference < alongsideAngle;
}

void approachTender(Game& game) {
  GameState& state = game.state;
  ShipTable& ships = state.shipTable;
  if (!(ships.shipRange[ShipSlot::tender] < tenderSlowRange && state.ownBoat.depth < tenderDepth)) return;
  ships.shipSpeed[ShipSlot::tender] = 4;
  if (!(ships.shipRange[ShipSlot::tender] < tenderCrawlRange)) return;
  ships.shipSpeed[ShipSlot::tender] = 2;
  if (ships.shipRange[ShipSlot::tender] < tenderAlongsideRange && state.propulsion.fuel < refuelBelow &&
      parallelToTender(state)) {
    replenish(game);
  }
}

void replenish(Game& game) {
  KeptWhole whole(game);
  GameState& state = game.state;
  game.console.sound(1200, 9 * state.settings.soundOn);
  game.console.sound(1200, 9 * state.settings.soundOn);
  refuel(game);
  reload(game);
  repair(game);
  state.shipTable.shipSpeed[ShipSlot::tender] = state.settings.difficulty + 6;
  report(game, EventKind::replenished, "fuel " + std::to_string(cint(state.propulsion.fuel / 90)) + ", " +
                                           std::to_string(cint(state.armament.torpedoes)) + " torpedoes, repaired");
}

}  // namespace vurn
