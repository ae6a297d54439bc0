// The damage report's picture: the submarine in side view with its damaged compartments
// highlighted, the list of the eight compartments and their lamps.
#pragma once

namespace vurn {

class Console;
struct GameState;

// Where compartment k's lamp sits (top-left corner of the lamp sprite).
struct LampPlace {
  int x = 0, y = 0;
};
LampPlace compartmentLamp(int k);

// The whole report from damage(1..8): cleared screen in dark grey, highlights under the hull
// and outline, the labels, the double frame, every lamp unlit, then the lamps and fills of
// the damaged compartments.
void drawDamageReport(Console& console, const GameState& state);

}  // namespace vurn
