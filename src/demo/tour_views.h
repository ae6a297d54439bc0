// The steps of the tour that show the game's other screens, each drawn by the picture the
// game itself draws, from the demonstration's state.
#pragma once

namespace vurn {

struct Demo;

// The chart with the boat's dot in quadrant 5 and the subtender's in quadrant 7.
void showTourChart(Demo& demo);
// The map of quadrant 5 with its island, shoals and the boat's dot.
void showTourQuadrantMap(Demo& demo);
// The radar: up to 23 sweep passes without contacts, cut short by a key.
void runTourRadar(Demo& demo);
// The captain's log with five chosen records of "LOG1" and two missions completed.
void showTourLog(Demo& demo);
// The damage report for the present damage (the torpedo room).
void showTourDamageReport(Demo& demo);

}  // namespace vurn
