// The radar's picture: the black scope with its three rims, the frame and its corner bolts,
// the readouts and their boxes, the sweep line and the contacts plotted head-up.
#pragma once

namespace vurn {

class Console;
struct GameState;

// Contacts at this range or beyond are not plotted.
inline constexpr float radarRangeLimit = 1350;

// Where a contact is plotted on the scope, before rounding: ahead is up, port to the left,
// 0.065 pixels a unit round the centre (111, 100).
struct ScopePoint {
  float x = 0, y = 0;
};
ScopePoint radarPlot(float range, float relBearing);

// The radius of the circle round the island's dot, larger as the island comes nearer; 0
// when there is no circle to draw (a range of 0, before any step has measured it).
int islandCircleRadius(float range);

// The course the readouts show for a heading: 0 north, 90 east.
int displayedCourse(float heading);

// The whole screen on entry: black background, labels, torpedo count, readout boxes, the
// scope's rims, the double frame and the four bolts.
void drawRadarScreen(Console& console, const GameState& state);

// The centre mark, then the old sweep line erased and the new one drawn at sweepAngle;
// sweepEndX, sweepEndY keep its end.
void drawSweep(Console& console, GameState& state);

// The sweep turns 0.2 radians a pass; past 6.28 it starts again at 0.
void turnSweep(GameState& state);

// A dot for every object of the ship table nearer than the range limit, and the island's
// circle round its dot. Dots are never erased: moving objects leave tracks.
void plotContacts(Console& console, const GameState& state);

// Course, speed and depth in their boxes.
void printRadarReadouts(Console& console, const GameState& state);

// "R": everything inside the rim turned magenta, then black.
void clearScope(Console& console);

}  // namespace vurn
