// The five ship classes drawn in turn on the main screen's horizon, and the depth charges.
#include "demo/enemy_ships.h"

#include <array>
#include <string>

#include "demo/demo.h"
#include "state/compartments.h"
#include "state/panel_layout.h"

namespace vurn {

namespace {

struct ShipClass {
  int type;
  const char* scale;  // the patrol craft is drawn at half the others' size
  const char* name;
};

constexpr std::array<ShipClass, 5> shipClasses{{
    {4, "S4", "  FREIGHTER  "},
    {5, "S4", " OIL TANKER  "},
    {6, "S4", "  TRANSPORT  "},
    {7, "S2", " PATROL CRAFT"},
    {8, "S4", "  DESTROYER  "},
}};

// Aspect 4 is a ship crossing from left to right.
constexpr int crossingAspect = 4;

}  // namespace

void showEnemyShips(Demo& demo) {
  Console& console = demo.console;
  for (const ShipClass& ship : shipClasses) {
    const std::string drawing = ship.scale + demo.state.tables.silhouette[ship.type][crossingAspect];
    console.pset(160, 79, 1);
    console.draw(drawing, {}, "OB " + std::to_string(ship.type) + ", aspect 4");
    console.printLine(12, 15, ship.name);
    // Empty loop turns, not key polls: no key hurries the ships.
    console.pauseTurns(6000);
    // The sky's colour wipes each ship but the last.
    if (ship.type != 8) console.boxFill(30, 45, 240, 79, 1);
  }
}

void dropDepthCharges(Demo& demo) {
  Console& console = demo.console;
  const float soundOn = demo.state.settings.soundOn;
  demo.state.compartments.damage[Compartment::torpedoRoom] = 1;
  console.sound(80, soundOn * 2);
  console.sound(100, soundOn * 8);
  console.sound(80, soundOn * 4);
  console.put(damageLamp.x, damageLamp.y, demo.state.sprites.lampOn, PutAction::Pset);
}

}  // namespace vurn
