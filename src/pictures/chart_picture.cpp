// Drawing the chart of the patrol area and the dots that gather into tracks on it.
#include "pictures/chart_picture.h"

#include "console/console.h"
#include "console/numbers.h"
#include "state/game_state.h"
#include "state/ship_classes.h"

namespace vurn {

namespace {

// The twelve islands in screen pixels: centre, radius and aspect (above 1 the radius is
// the vertical one).
struct ChartIsland {
  int x, y, radius;
  float aspect;
};

constexpr ChartIsland islands[] = {
    {19, 35, 5, 0.9f},    {170, 37, 5, 0.9f},  {208, 22, 6, 1.5f},   {38, 80, 10, 0.9f},
    {162, 75, 13, 1.5f},  {208, 85, 5, 0.9f},  {48, 134, 5, 0.9f},   {209, 113, 5, 0.9f},
    {269, 128, 6, 1.5f},  {95, 174, 13, 1.5f}, {214, 168, 9, 0.9f},  {287, 174, 15, 0.9f},
};

void drawIslands(Console& console, int land) {
  for (const ChartIsland& island : islands) {
    console.circle(island.x, island.y, island.radius, 2, island.aspect);
    console.paint(island.x, island.y, land, 2);
  }
}

// quirk: the grid's 63 x 49 pixel cells start at (2, 1) and do not meet the projected
// quadrant borders exactly (x 20000 projects to 250, its grid line is at 254).
void drawGrid(Console& console) {
  for (int y = 1; y <= 197; y += 49) console.line(3, y, 317, y, 3);
  for (int x = 2; x <= 317; x += 63) console.line(x, 1, x, 197, 3);
}

void drawFrame(Console& console) {
  console.box(0, 0, 319, 199, 3);
  // The top row of the grid and the sea give way to a background row and a white line.
  console.line(1, 1, 317, 1, 0);
  console.line(2, 2, 317, 2, 3);
}

}  // namespace

int chartX(float x) { return cint(x * 0.01252f); }
int chartY(float y) { return cint(196 - y * 0.0096505f); }

int chartBoatColour(const GameState& state) {
  const auto& settings = state.settings;
  // quirk: with both options at 0 the dot is in the background colour, green like
  // the islands; with both at 1 the colour is 6, which the console draws as white, its
  // highest colour.
  return cint((settings.pcJunior + settings.mapBackground) * 3);
}

void drawChart(Console& console, float mapBackground) {
  if (console.screen().mode() != ScreenMode::Graphics320) console.screenMode(ScreenMode::Graphics320);
  console.colorGraphics(cint(18 - 2 * mapBackground), 1);
  console.cls();
  console.boxFill(3, 1, 317, 196, roundedMod(mapBackground + 1, 2));
  drawIslands(console, cint(mapBackground));
  drawGrid(console);
  drawFrame(console);
}

ScreenDot chartBoatDot(const GameState& state) {
  return {chartX(state.ownBoat.boatX), chartY(state.ownBoat.boatY)};
}

void plotBoatOnChart(Console& console, const GameState& state) {
  const ScreenDot dot = chartBoatDot(state);
  console.pset(dot.x, dot.y, chartBoatColour(state));
}

void plotShipsOnChart(Console& console, const GameState& state) {
  if (state.settings.difficulty > chartShipsUpToDifficulty) return;
  const auto& ships = state.shipTable;
  console.pset(chartX(ships.shipX[ShipSlot::tender]), chartY(ships.shipY[ShipSlot::tender]),
               chartBoatColour(state));
  for (int k = ShipSlot::firstConvoyShip; k <= ShipSlot::lastShip; ++k) {
    console.pset(chartX(ships.shipX[k]), chartY(ships.shipY[k]), 2);
  }
}

}  // namespace vurn
