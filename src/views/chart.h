// The chart of the patrol area, opened with "C", and its hidden relocation "Z".
#pragma once

#include "state/game.h"

namespace vurn {

// Draws the chart and runs its loop, a simulation step a pass, gathering the tracks of the
// boat and, at difficulty 2 or less, of the subtender and the ships; ends by leaving or
// returning to the control room.
void showChart(Game& game);

// "Z": unless the escorts are alerted, asks for the password and, when it is right, the
// boat's new coordinates, kept inside the patrol area. Always leaves for the chart, which
// is drawn afresh.
[[noreturn]] void relocateBoat(Game& game);

}  // namespace vurn
