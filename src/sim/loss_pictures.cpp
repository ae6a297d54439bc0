// The pictures of a lost boat, drawn from the game state row by row.
#include "sim/loss_pictures.h"

#include <cmath>

#include "console/console.h"
#include "console/numbers.h"
#include "state/game_state.h"

namespace vurn {

namespace {

constexpr int water = 2;
constexpr int glass = 3;

// When, within the row of the rising water, a crack is drawn.
enum class Moment { beforeSweep, beforeWaterLine, afterWaterLine };

// A crack or break of the frame, drawn from a point set in the glass colour as the water
// reaches `atRow`.
struct Figure {
  int atRow;
  Moment moment;
  int x, y;
  const char* macro;
};

constexpr const char* firstCrack = "S4C3G30D20L50G40D7BL13H7U20H20L32H40L20H32";
constexpr const char* starCrack =
    "S4C3NR7H12U10H5BR40G23D9G8ND8NG6R10F10U4E9NF5H10NL3E12R10BL25H12U8BD33NR3L3G8L7";

constexpr Figure risingFigures[] = {
    {170, Moment::beforeSweep, 107, 130,
     "S4A2C3NR7H12U10H5BR40G23D9G8ND8NG6R10F10U4E9NF5H10NL3E12R10BL25H12U8BD33NR3L3G8L7"},
    {188, Moment::beforeWaterLine, 167, 139,
     "S4A0C3NR7H12U10H5BR40G13D9G8D10NF11L10NG6BR10BF10BU4BE9NF5H10NL3E12R10BL24H13U7BD32NR3L13NG8NH11"},
    {190, Moment::afterWaterLine, 140, 0, "S4C3D5L30G23D32G34D3"},
    {178, Moment::afterWaterLine, 319, 90, "S4C3L20H23U23H34"},
    {145, Moment::afterWaterLine, 87, 35, "S4A0C3G12L33NG23H12"},
    {155, Moment::afterWaterLine, 87, 35, "S4A0C3R35NE8R4NF23R12"},
    {140, Moment::afterWaterLine, 87, 35, "S4A0C3G12D15NG9"},
};

void drawFigure(Console& console, int x, int y, const char* macro) {
  console.pset(x, y, glass);
  console.draw(macro, {}, "crack");
}

void drawFiguresAt(Console& console, int row, Moment moment) {
  for (const Figure& f : risingFigures) {
    if (f.atRow == row && f.moment == moment) drawFigure(console, f.x, f.y, f.macro);
  }
}

}  // namespace

void sinkingSweep(Console& console, const GameState& state) {
  const float soundOn = state.settings.soundOn;
  for (float f = 1400; f <= 32000; f += 300) console.sound(static_cast<float>(cint(std::sqrt(f))), 0.05f * soundOn);
  console.sound(37, 0);
}

void floodView(Console& console, const GameState& state) {
  for (int y = 199; y >= 4; y -= 3) {
    console.boxFill(0, y, 319, y - 4, water);
    sinkingSweep(console, state);
    console.frame();
  }
}

void crackGlassAndFlood(Console& console, const GameState& state) {
  drawFigure(console, 293, 0, firstCrack);
  drawFigure(console, 32, 140, starCrack);
  for (int y = 199; y >= 0; --y) {
    drawFiguresAt(console, y, Moment::beforeSweep);
    if (y % 4 == 0) {
      sinkingSweep(console, state);
      console.frame();
    }
    drawFiguresAt(console, y, Moment::beforeWaterLine);
    console.line(0, y, 319, y, water);
    drawFiguresAt(console, y, Moment::afterWaterLine);
  }
}

}  // namespace vurn
