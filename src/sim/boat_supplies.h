// What the boat uses up and makes good each step: battery, fuel, charging and air.
#pragma once

namespace vurn {

struct GameState;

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
