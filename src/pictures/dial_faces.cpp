// The panel's fixed lines and digits, drawn only when the whole control room is drawn.
#include "pictures/dial_faces.h"

#include <cmath>

#include "console/console.h"
#include "console/numbers.h"
#include "state/game_state.h"
#include "state/panel_layout.h"

namespace vurn {

namespace {

struct DigitSpot {
  int digit, x, y;
};

constexpr DigitSpot dialLabels[] = {
    {0, 35, 108},                                // depth 0
    {1, 55, 133},  {0, 59, 133},  {0, 64, 133},  // depth 100
    {2, 30, 158},  {0, 35, 158},  {0, 40, 158},  // depth 200
    {3, 5, 133},   {0, 10, 133},  {0, 14, 133},  // depth 300
    {0, 102, 108},                               // speed 0
    {5, 129, 133},                               // speed 5
    {1, 100, 158}, {0, 104, 158},                // speed 10
    {1, 73, 133},  {5, 76, 133},                 // speed 15
    {0, 169, 108},                               // heading 0
    {9, 191, 133}, {0, 197, 133},                // heading 90
    {1, 164, 158}, {8, 167, 158}, {0, 173, 158}, // heading 180
    {2, 140, 133}, {7, 144, 133}, {0, 150, 133}, // heading 270
    {2, 312, 107}, {1, 313, 113}, {0, 313, 173}, // oxygen: "O2", full, empty
};

constexpr DigitSpot tubeNumbers[] = {{1, 256, 169}, {2, 266, 169}, {3, 275, 169}, {4, 284, 169}};

constexpr int dialCentres[] = {depthDialX, speedDialX, headingDialX};

template <std::size_t N>
void placeDigits(Console& console, const GameState& state, const DigitSpot (&digits)[N]) {
  for (const auto& d : digits) console.put(d.x, d.y, state.sprites.digitSprite[d.digit], PutAction::Xor);
}

void tick(Console& console, int cx, float angle) {
  // Screen angles: measured from +x, clockwise on the screen since y grows downward.
  const float c = std::cos(angle), s = std::sin(angle);
  console.line(cint(cx + 27 * c), cint(dialCentreY + 26 * s), cint(cx + 30 * c),
               cint(dialCentreY + 29 * s), 1);
}

}  // namespace

void placeDialLabels(Console& console, const GameState& state) { placeDigits(console, state, dialLabels); }

void placeTubeNumbers(Console& console, const GameState& state) { placeDigits(console, state, tubeNumbers); }

void drawDialFrames(Console& console) {
  console.box(2, 102, 205, 178);
  console.box(209, 150, 295, 178);
  for (int cx : dialCentres) {
    console.circle(cx, dialCentreY, 4, 3, 0.9f);
    console.circle(cx, dialCentreY, 32, 3, 0.9f);
  }
}

void drawDialTicks(Console& console) {
  // The gaps are the places of the labels; the depth dial's "100" and "300" are wider.
  for (int k = 1; k <= 19; ++k) {
    if (k == 5 || k == 10 || k == 15) continue;
    const float a = static_cast<float>(k) * 0.31416f;
    if (k != 4 && k != 6) tick(console, depthDialX, a);
    tick(console, speedDialX, a);
  }
  for (int k = 1; k <= 15; ++k) {
    if (k % 4 == 0) continue;
    tick(console, headingDialX, static_cast<float>(k) * 0.3927f);
  }
}

void drawPanelBoxes(Console& console) {
  console.box(0, 100, 319, 196);
  console.box(299, 112, 309, 178);
  console.box(229, 166, 249, 176);
  console.box(252, 166, 292, 176);
  console.box(61, 181, 113, 193);
  for (int x : {262, 272, 282}) console.line(x, 166, x, 176);
}

// The ring round a lamp, on the centre of its 13-pixel sprite.
void ringLamp(Console& console, LampSpot lamp) { console.circle(lamp.x + 6, lamp.y + 6, 6, 3, 0.9f); }

void drawRings(Console& console) {
  ringLamp(console, damageLamp);
  console.circle(283, 187, 8, 3, 0.9f);  // round the periscope's arrow
  ringLamp(console, doorsLamp);
  ringLamp(console, chargingLamp);
  // The low fuel and low battery lamps each have a box for their word beside them.
  for (LampSpot lamp : {lowFuelLamp, lowBatteryLamp}) {
    console.box(246, lamp.y + 1, 280, lamp.y + 11);
    ringLamp(console, lamp);
  }
}

}  // namespace vurn
