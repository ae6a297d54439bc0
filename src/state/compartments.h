// The boat's eight compartments, numbered as the damage table holds them (damage[1..8]).
#pragma once

namespace vurn {

struct Compartment {
  enum Number : int {
    radioRoom = 1,  // the radio room shows the damage, not the orders
    torpedoRoom,    // no torpedo is fired
    batteryRoom,    // the battery drains faster
    fuelTanks,      // the fuel leaks
    engineRoom,     // the engines give half their power
    periscopes,     // the raised periscope shows nothing
    controlRoom,
    conningTower,
  };
  static constexpr int count = 8;
};

// Compartment k (1..8) in plain words, as the game's events tell it.
constexpr const char* compartmentName(int k) {
  constexpr const char* names[Compartment::count + 1] = {
      "",           "radio room",  "torpedo room", "battery room", "fuel tanks",
      "engine room", "periscopes", "control room", "conning tower"};
  return k >= 1 && k <= Compartment::count ? names[k] : "compartment";
}

}  // namespace vurn
