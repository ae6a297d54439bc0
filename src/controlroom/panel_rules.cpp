// What a control-room pass keeps current once the key has been handled. Each rule touches
// only the element it changes; the dials are never redrawn whole.
#include "controlroom/panel_rules.h"

#include "console/numbers.h"
#include "state/compartments.h"
#include "pictures/panel_elements.h"
#include "pictures/periscope_view.h"
#include "sim/outcomes.h"
#include "sim/own_boat.h"
#include "state/start_values.h"

namespace vurn {

namespace {

void engineTone(Game& game) { game.console.sound(900, 3 * game.state.settings.soundOn); }

void checkDamage(Game& game) {
  auto& state = game.state;
  float count = 0;
  for (int k = 1; k <= Compartment::count; ++k) count += state.compartments.damage[k];
  state.screenState.damageCount = count;
  // The loop only lights the lamp; the repair at the tender puts it out.
  if (count > 0) placeLamp(game.console, state, damageLamp, true);
  if (count > mostDamagedCompartments) lossSequence(game, LossCause::damage);
}

void renewAir(Game& game) {
  auto& boat = game.state.ownBoat;
  // quirk: the diesel stops refilling at 1424, so the start's 1426 never returns.
  if (game.state.propulsion.engineMode == 2 && boat.oxygen < airRenewedBelow) boat.oxygen += airRenewedPerPass;
  placeOxygenArrow(game.console, game.state);
}

void stopEngines(Game& game) {
  auto& engines = game.state.propulsion;
  const auto& boat = game.state.ownBoat;
  if (engines.engineMode == 2 && (boat.depth > dieselDepth || engines.fuel < 1)) {
    engines.orderedSpeed = 0;
    engineTone(game);
    engines.engineMode = 0;
    placeEngineWindow(game.console, game.state);
  }
  if (engines.engineMode == 1 && engines.battery < 1) {
    engineTone(game);
    engines.engineMode = 0;
    placeEngineWindow(game.console, game.state);
    engines.battery = 0;
    engines.orderedSpeed = 0;
  }
}

// Lit, with a beep, on every second pass while `low`.
void blinkLamp(Game& game, LampSpot lamp, bool low, float& phase, float hz) {
  placeLamp(game.console, game.state, lamp, false);
  if (!low) return;
  if (phase == 1) {
    phase = 0;
    return;
  }
  game.console.sound(hz, 3 * game.state.settings.soundOn);
  placeLamp(game.console, game.state, lamp, true);
  phase = 1;
}

void moveSpeedNeedle(Game& game) {
  auto& boat = game.state.ownBoat;
  const float ordered = game.state.propulsion.orderedSpeed;
  if (boat.speed == ordered) return;
  eraseNeedle(game.console, game.state, Needle::speed);
  boat.speed += boat.speed < ordered ? speedGainPerStep : -speedLossPerStep;
  drawNeedle(game.console, game.state, Needle::speed);
}

void followDepth(Game& game) {
  auto& state = game.state;
  const auto& boat = state.ownBoat;
  // With the periscope down the water line climbs the bridge's view: all sea at 20 feet.
  if (boat.depth < 21 && boat.periscope == -1 && boat.diveRate != 0) {
    state.screenState.horizonRow = 79 - 4 * boat.depth;
    drawPeriscopeView(game.console, state);
  }
  // The raised periscope goes under or comes out between 45 and 46 feet.
  if (boat.depth == 46 && boat.periscope == 1) {
    if (boat.diveRate == 1) viewGoesUnder(game.console, state);
    else if (boat.diveRate == -1) viewComesUp(game.console, state);
  }
  if (boat.depth <= 397 && boat.diveRate != 0) redrawNeedle(game.console, state, Needle::depth);
}

void turn(Game& game) {
  auto& boat = game.state.ownBoat;
  auto& tick = game.state.screenState.needleTick;
  if (boat.turnRate == 0) return;
  tick += 1;
  boat.heading += boat.turnRate;
  // quirk: the wrap sets the heading, losing the rest of that pass's turn.
  if (boat.heading > 6.28f) boat.heading = 0;
  else if (boat.heading < 0) boat.heading = 6.28f;
  if (tick >= 3) {
    tick = 0;
    redrawNeedle(game.console, game.state, Needle::heading);
  }
}

}  // namespace

void applyPanelRules(Game& game) {
  auto& state = game.state;
  auto& engines = state.propulsion;
  auto& screen = state.screenState;
  checkDamage(game);
  renewAir(game);
  stopEngines(game);
  blinkLamp(game, lowFuelLamp, engines.fuel <= lowFuel, screen.fuelLampBlink, 3500);
  blinkLamp(game, lowBatteryLamp, engines.battery <= lowBattery, screen.batteryLampBlink, 3000);
  printBattery(game.console, state);
  moveSpeedNeedle(game);
  followDepth(game);
  if (engines.engineMode == 2) printFuel(game.console, state);
  placeLamp(game.console, state, chargingLamp, engines.engineMode == 2 && engines.battery < fullBattery);
  turn(game);
}

}  // namespace vurn
