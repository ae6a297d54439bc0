// The rules each control-room pass applies after the keys: damage, air, engines, lamps,
// needles, the view at the surface and the turn.
#pragma once

#include "state/game.h"

namespace vurn {

// The diesel needs air: deeper than dieselDepth it stops. While it runs it renews the air by
// airRenewedPerPass a pass, as long as the air is below airRenewedBelow.
inline constexpr float dieselDepth = 20;
inline constexpr float airRenewedBelow = 1424;
inline constexpr float airRenewedPerPass = 2;
// The low-fuel lamp blinks at a fuel of lowFuel (a gauge of 100) or less, the low-battery
// lamp at lowBattery or less.
inline constexpr float lowFuel = 9022;
inline constexpr float lowBattery = 100;
// More damaged compartments than this lose the boat.
inline constexpr float mostDamagedCompartments = 5;

// What a pass does between its key and its step, in order: damage, air, engine stops,
// lamps, readouts, needles, the view near the surface, the turn. More than five damaged
// compartments lose the boat.
void applyPanelRules(Game& game);

}  // namespace vurn
