// Drawing the damage report: the boat from its macro strings, the highlights, the lamps.
#include "pictures/damage_picture.h"

#include <array>
#include <string>

#include "console/console.h"
#include "state/compartments.h"
#include "state/game_state.h"

namespace vurn {

namespace {

struct CompartmentPicture {
  LampPlace lamp;
  int startX, startY;     // where the highlight string starts; unused for the fills
  const char* highlight;  // drawn in magenta under the outline; nullptr: the two fills
  int fills[2][2];        // the periscope standards and the conning tower are filled
};

// Compartments 1..8 (index 0 unused): radio room, torpedo room, battery room, fuel tanks,
// engine room, periscopes, control room, conning tower.
const std::array<CompartmentPicture, Compartment::count + 1> compartments = {{
    {},
    {{150, 166}, 175, 56, "S4C2U7R12D2R2D5L14", {}},
    {{20, 166}, 7, 56, "S4C2E2R40D3R5D10L2D2BH11L20D1R20BD2L20D1R20BD2L20D1R20", {}},
    {{20, 150}, 79, 63, "S4C2ND5R125D5L12D1L13NU6L25NU6L25NU6L25NU6L12U1L13", {}},
    {{150, 150}, 210, 51, "S4C2R60L2D1R13L1D1R8D2L2D1L8D1L10DL14D1L45H2U4E2", {}},
    {{20, 134}, 261, 64, "S4C2L25U2L6D4R6U2BL6L5U2L2D4U5L7ND6L1G1D4F1R8U1R2U2", {}},
    {{150, 134}, 0, 0, nullptr, {{124, 30}, {130, 32}}},
    {{20, 118}, 100, 48, "S4C2NR53D8R53U8D3R22D3L22", {}},
    {{150, 118}, 0, 0, nullptr, {{124, 40}, {124, 43}}},
}};

// The outline in three strings, each going on where the last ended, the first from the
// hull's centre: deck, keel, bow and stern, guns, the conning tower and its standards, and
// the decks inside.
constexpr const char* outline[] = {
    "S4BR2BU13L144D1L2D1L1D1R1D1L1F13R1D1R2D1R2D1R3D1R5L1D1R30D1R35D1R105U1R15U1R15U1R11U1R9U1"
    "R8U1R8U1R7L2R21NU3R4L1U2D4U2L23BU1R7U1R7U1R6U1R5U1R2D5F3R4U7L6U1R3U1R5U1R5U1R3U1R2U1R2U1"
    "R1U1",
    "L1U1L2U1L4U1L6U1L11R1L20R5G2E4R4ND6R6ND6R4F4BU3BL24L10U1R3D1L13U1R3D1L13L85U4E1R1F1ND4R7D1"
    "L7BL3L2U1R2D4L50U5R32BD5BL1U4E2U2L4ND3L4ND3L6R2D3U12L1NU10L1D12L3U3NR2U11L1NU8L2NU7L2F1D8"
    "R3L10G2D3",
    "BD5L23U4E1R1F1ND4R2D1L2BL3L7U1R7BD4L60U10",
};

bool damaged(const GameState& state, int k) { return state.compartments.damage[k] > 0; }

void drawHighlights(Console& console, const GameState& state) {
  for (int k : {Compartment::radioRoom, Compartment::torpedoRoom, Compartment::batteryRoom,
                Compartment::fuelTanks, Compartment::engineRoom, Compartment::controlRoom}) {
    if (!damaged(state, k)) continue;
    const CompartmentPicture& c = compartments[k];
    console.pset(c.startX, c.startY, 2);
    console.draw(c.highlight);
  }
}

void drawBoat(Console& console) {
  console.circle(146, 60, 115, 1, 0.07f);  // the hull
  for (const char* part : outline) console.draw(std::string("C1") + part, {}, "damage report outline");
  console.line(30, 39, 120, 31, 1);  // the wire from the bow to the conning tower
  for (int x = 40; x <= 240; x += 8) console.pset(x, 49, 1);  // the dotted deck
}

void printLabels(Console& console) {
  struct Label {
    int row;
    const char* text;
  };
  constexpr Label labels[] = {{16, "CONTROL RM        CONNING TOWER"},
                              {18, "ENGINE RM         PERISCOPES"},
                              {20, "BATTERY RM        FUEL TANKS"},
                              {22, "TORPEDO RM        RADIO RM"}};
  for (const Label& label : labels) {
    console.printLine(label.row, 7, label.text);
  }
}

void placeLamps(Console& console, const GameState& state) {
  for (int y : {118, 134, 150, 166}) {
    for (int x : {20, 150}) console.put(x, y, state.sprites.lampOff, PutAction::Xor);
  }
  for (int k = 1; k <= Compartment::count; ++k) {
    if (!damaged(state, k)) continue;
    const CompartmentPicture& c = compartments[k];
    console.put(c.lamp.x, c.lamp.y, state.sprites.lampOn, PutAction::Pset);
    if (c.highlight) continue;
    for (const auto& fill : c.fills) console.paint(fill[0], fill[1], 2, 1);
  }
}

}  // namespace

LampPlace compartmentLamp(int k) { return compartments.at(k).lamp; }

void drawDamageReport(Console& console, const GameState& state) {
  if (console.screen().mode() != ScreenMode::Graphics320) console.screenMode(ScreenMode::Graphics320);
  console.cls();
  console.colorGraphics(8, 1);
  drawHighlights(console, state);
  drawBoat(console);
  printLabels(console);
  console.box(0, 100, 319, 199, 1);
  console.box(2, 102, 317, 197, 1);
  placeLamps(console, state);
}

}  // namespace vurn
