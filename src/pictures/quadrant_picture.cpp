// Drawing the quadrant map: frame, ticks, the island and its shoals, and the dots.
#include "pictures/quadrant_picture.h"

#include <cmath>
#include <string>

#include "console/console.h"
#include "console/numbers.h"
#include "state/game_state.h"
#include "state/ship_classes.h"

namespace vurn {

namespace {

constexpr float unitsToX = 0.0638f, unitsToY = 0.0398f;

void drawTicks(Console& console) {
  for (int x = 64; x <= 256; x += 64) {
    console.line(x, 0, x, 5, 3);
    console.line(x, 194, x, 199, 3);
  }
  for (int y = 40; y <= 160; y += 40) {
    console.line(0, y, 5, y, 3);
    console.line(314, y, 319, y, 3);
  }
}

// The shoals: forty red dots, one every nine degrees, on the island's grounding ellipse,
// with factors a little apart from the map's own.
void drawShoals(Console& console, const GameState& state, float cx, float cy) {
  const auto& mission = state.mission;
  for (int i = 1; i <= 40; ++i) {
    const float t = static_cast<float>(i) * 0.1571f;
    console.pset(cint(std::cos(t) * mission.islandRadiusX * 0.064f + cx),
                 cint(std::sin(t) * mission.islandRadiusY * 0.04f - cy + 199), 2);
  }
}

// Ship k's dot when it is inside the boat's quadrant.
void plotShipInQuadrant(Console& console, const GameState& state, int k, int colour) {
  const auto& ships = state.shipTable;
  if (static_cast<float>(quadrantOf(ships.shipX[k], ships.shipY[k])) != state.mission.quadrant) return;
  console.pset(quadrantMapX(static_cast<float>(roundedMod(ships.shipX[k], 5000))),
               quadrantMapY(static_cast<float>(roundedMod(ships.shipY[k], 5000))), colour);
}

}  // namespace

int quadrantMapX(float u) { return cint(u * unitsToX); }
int quadrantMapY(float v) { return cint(199 - v * unitsToY); }

int quadrantOf(float x, float y) {
  return static_cast<int>(floorOf(x * 0.0002f) + floorOf(y * 0.0002f) * 5 + 1);
}

void drawQuadrantFrame(Console& console, float mapBackground) {
  if (console.screen().mode() != ScreenMode::Graphics320) console.screenMode(ScreenMode::Graphics320);
  console.cls();
  console.colorGraphics(cint(17 - mapBackground), 0);
  console.box(0, 0, 319, 199, 3);
  drawTicks(console);
}

bool drawQuadrantIsland(Console& console, const GameState& state) {
  const auto& ships = state.shipTable;
  const auto& mission = state.mission;
  if (ships.shipX[ShipSlot::island] < 0) return false;
  const float cx = static_cast<float>(roundedMod(ships.shipX[ShipSlot::island], 5000)) * unitsToX;
  const float cy = static_cast<float>(roundedMod(ships.shipY[ShipSlot::island], 5000)) * unitsToY;
  const int px = cint(cx), py = cint(199 - cy);
  if (mission.quadrant == 5) {
    console.pset(px, py, 0);
    console.draw("S4C3BF4BD7E2L2U2R3E3H2G2HE5FG2F2E6FG9R9D2L10G3H");
  }
  console.pset(px, py, 0);
  const int outline = cint(mission.islandOutline);
  MacroRefs refs;
  refs.numbers["SCALE"] = mission.islandOutlineScale;
  refs.strings["OUTLINE"] = state.tables.islandShape.at(outline);
  console.draw("S=SCALE;XOUTLINE;", refs, "island outline " + std::to_string(outline));
  // quirk: outline 0 draws no coast, so this fill spreads over the whole map up to the
  // frame and the ticks.
  console.paint(px, py, 1, 3);
  drawShoals(console, state, cx, cy);
  return true;
}

ScreenDot mapBoatDot(const GameState& state) {
  return {quadrantMapX(state.mission.quadX), quadrantMapY(state.mission.quadY)};
}

void plotBoatOnMap(Console& console, const GameState& state) {
  const ScreenDot dot = mapBoatDot(state);
  console.pset(dot.x, dot.y, 1);
}

void plotShipsOnMap(Console& console, const GameState& state) {
  if (state.settings.difficulty > mapShipsUpToDifficulty) return;
  plotShipInQuadrant(console, state, ShipSlot::tender, 1);
  for (int k = ShipSlot::firstConvoyShip; k <= ShipSlot::lastShip; ++k) {
    plotShipInQuadrant(console, state, k, 2);
  }
}

}  // namespace vurn
