// Drawing the radar screen, its sweep and its contacts.
#include "pictures/radar_picture.h"

#include <cmath>

#include "console/console.h"
#include "console/numbers.h"
#include "state/game_state.h"
#include "state/ship_classes.h"

namespace vurn {

namespace {

constexpr int centreX = 111, centreY = 100;
constexpr float pixelsPerUnit = 0.065f;
constexpr int largestCircle = 32767;  // the console's largest radius

void drawLabels(Console& console, const GameState& state) {
  console.printLine(7, 30, "HEADING");
  console.printLine(12, 30, " SPEED");
  console.printLine(17, 30, " DEPTH");
  console.printLine(21, 30, "TORP");
  console.locate(21, 34);
  console.printNumber(state.armament.torpedoes);
  console.endLine();
}

void drawReadoutBoxes(Console& console) {
  for (int y : {30, 70, 110}) {
    console.box(237, y, 280, y + 10, 1);
    console.box(235, y - 2, 282, y + 12, 1);
  }
  console.box(224, 23, 293, 140, 1);
  console.box(267, 156, 291, 170, 1);
  console.box(269, 158, 289, 168, 1);
}

void drawFrame(Console& console) {
  for (int radius : {101, 102, 103}) console.circle(centreX, centreY, radius, 1, 0.9f);
  console.box(0, 0, 319, 199, 1);
  console.box(2, 2, 317, 197, 1);
  // An octagonal bolt head whose top edge starts at each point.
  constexpr int bolts[][2] = {{11, 6}, {11, 180}, {303, 6}, {303, 180}};
  for (const auto& bolt : bolts) {
    console.pset(bolt[0], bolt[1], 3);
    console.draw("S4C3R5F4D5G4L5H4U5E4");
  }
}

void printReadout(Console& console, int row, float value) {
  console.locate(row, 32);
  console.printUsing("###", value);
  console.endLine();
}

}  // namespace

ScopePoint radarPlot(float range, float relBearing) {
  return {centreX - std::sin(relBearing) * range * pixelsPerUnit,
          centreY - std::cos(relBearing) * range * pixelsPerUnit};
}

int islandCircleRadius(float range) {
  const float radius = 1200 / range + 3;
  // Only a range never measured is near enough to 0 to give a circle the console cannot
  // draw; the boat grounds long before.
  if (!(radius <= largestCircle)) return 0;
  return cint(radius);
}

int displayedCourse(float heading) {
  return roundedMod(static_cast<float>(cint(450.0117f - heading * 57.2958f)), 360);
}

void drawRadarScreen(Console& console, const GameState& state) {
  if (console.screen().mode() != ScreenMode::Graphics320) console.screenMode(ScreenMode::Graphics320);
  console.colorGraphics(0, 1);
  console.cls();
  drawLabels(console, state);
  drawReadoutBoxes(console);
  drawFrame(console);
}

void drawSweep(Console& console, GameState& state) {
  auto& screen = state.screenState;
  console.pset(centreX, 102, 3);
  console.draw("S4C3U4");
  console.line(centreX, centreY, cint(screen.sweepEndX), cint(screen.sweepEndY), 0);
  // The sweep has the rim's own proportions: 99 pixels across, 89 up and down.
  screen.sweepEndX = std::cos(screen.sweepAngle) * 99 + centreX;
  screen.sweepEndY = std::sin(screen.sweepAngle) * 89 + centreY;
  console.line(centreX, centreY, cint(screen.sweepEndX), cint(screen.sweepEndY), 2);
}

void turnSweep(GameState& state) {
  float& angle = state.screenState.sweepAngle;
  angle += 0.2f;
  // quirk: past 6.28 the sweep restarts at 0 rather than going on by what was
  // left over, so one step of the turn is a little short.
  if (angle > 6.28f) angle = 0;
}

void plotContacts(Console& console, const GameState& state) {
  const auto& ships = state.shipTable;
  for (int k = ShipSlot::island; k <= ShipSlot::lastShip; ++k) {
    const ScopePoint dot = radarPlot(ships.shipRange[k], ships.shipRelBearing[k]);
    if (!(ships.shipRange[k] < radarRangeLimit)) continue;
    console.pset(cint(dot.x), cint(dot.y), 2);
    if (k != ShipSlot::island) continue;
    const int radius = islandCircleRadius(ships.shipRange[ShipSlot::island]);
    if (radius > 0) console.circle(cint(dot.x), cint(dot.y), radius, 2, 0.9f);
  }
}

void printRadarReadouts(Console& console, const GameState& state) {
  const auto& boat = state.ownBoat;
  printReadout(console, 5, static_cast<float>(displayedCourse(boat.heading)));
  printReadout(console, 10, boat.speed);
  printReadout(console, 15, floorOf(boat.depth));
}

void clearScope(Console& console) {
  // Filling magenta first swallows every colour inside the rim, so the black fill that
  // follows reaches all of it.
  console.paint(centreX, 17, 2, 1);
  console.paint(centreX, 190, 0, 1);
}

}  // namespace vurn
