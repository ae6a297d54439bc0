// What the boat uses up and makes good each step: battery, fuel, charging and air.
#pragma once

namespace vurn {

struct GameState;

// What the engines use and the air lasts, per step.
inline constexpr float batteryPerKnotSquared = 0.02f;  // the motors: speed x speed x this
inline constexpr float batteryRoomLeak = 0.5f;         // more, with the battery room damaged
inline constexpr float fuelPerKnot = 0.25f;            // the diesel: speed x this
inline constexpr float fuelTankLeak = 5;               // more, with the fuel tanks damaged
inline constexpr float chargePerStep = 2;              // the diesel charging the battery
inline constexpr float fuelPerCharge = 3;              // the fuel that charging costs
inline constexpr float airUseDepth = 20;               // deeper than this the air is used
inline constexpr float airPerStep = 0.25f;
inline constexpr float airLostBelow = 110;             // the crew has no air left

// On the electric motors below 11 knots the battery drains with the square of the speed,
// and half a unit more when the battery room is damaged; an empty battery stops the motors.
void drainBattery(GameState& state);

// The diesel burns a quarter of the speed, and damaged tanks leak 5 more; empty tanks stop it.
void burnFuel(GameState& state);

// The running diesel charges a battery below 1000 by 2 for 3 more units of fuel.
void chargeBattery(GameState& state);

// Deeper than 20 feet the air falls by a quarter a step. Returns whether it has run out.
bool breathe(GameState& state);

}  // namespace vurn
