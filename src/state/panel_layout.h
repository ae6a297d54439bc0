// Where the control room's elements sit: the positions its drawing and its redraws share.
#pragma once

namespace vurn {

// Dial centres share one row.
inline constexpr int dialCentreY = 135;
inline constexpr int depthDialX = 36;
inline constexpr int speedDialX = 103;
inline constexpr int headingDialX = 170;
// A needle at rest stands straight up from its dial's centre, its tip on this row.
inline constexpr int needleRestY = 114;

// Top-left corners where the lamp sprites are placed.
struct LampSpot {
  int x, y;
};
inline constexpr LampSpot damageLamp{194, 181};
inline constexpr LampSpot doorsLamp{213, 165};
inline constexpr LampSpot lowFuelLamp{283, 101};
inline constexpr LampSpot lowBatteryLamp{283, 117};
inline constexpr LampSpot chargingLamp{283, 133};

inline constexpr int engineWindowX = 63, engineWindowY = 183;
inline constexpr int oxygenArrowX = 300;

// Tube k (1..4) shows its sprite at (tubeBaseX + 10k, tubeY).
inline constexpr int tubeBaseX = 244, tubeY = 168;

}  // namespace vurn
