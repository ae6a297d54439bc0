// What the boat uses up and makes good each step: battery, fuel, charging and air.
#include "sim/boat_supplies.h"

#include <cmath>

#include "state/compartments.h"
#include "state/game_state.h"
#include "state/start_values.h"

namespace vurn {

void drainBattery(GameState& state) {
  auto& power = state.propulsion;
  const float speed = state.ownBoat.speed;
  // A boat still coasting down from a diesel speed draws nothing until it is below 11.
  if (power.engineMode != 1 || !(speed < 11)) return;
  power.battery = power.battery - speed * speed * batteryPerKnotSquared -
                  state.compartments.damage[Compartment::batteryRoom] * batteryRoomLeak;
  if (power.battery < 0) {
    power.engineMode = 0;
    power.orderedSpeed = 0;
    power.battery = 0;
  }
}

void burnFuel(GameState& state) {
  auto& power = state.propulsion;
  if (power.engineMode != 2) return;
  power.fuel = power.fuel - std::fabs(state.ownBoat.speed * fuelPerKnot) -
               state.compartments.damage[Compartment::fuelTanks] * fuelTankLeak;
  if (power.fuel < 0) {
    power.fuel = 0;
    power.orderedSpeed = 0;
    power.engineMode = 0;
  }
}

void chargeBattery(GameState& state) {
  auto& power = state.propulsion;
  // quirk: the battery may end a step just above 1000.
  if (power.engineMode == 2 && power.battery < fullBattery) {
    power.battery = power.battery + chargePerStep;
    power.fuel = power.fuel - fuelPerCharge;
  }
}

bool breathe(GameState& state) {
  auto& boat = state.ownBoat;
  if (boat.depth > airUseDepth) boat.oxygen = boat.oxygen - airPerStep;
  return boat.oxygen < airLostBelow;
}

}  // namespace vurn
