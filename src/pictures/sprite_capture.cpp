// The sprites every screen places: arrows and engine words printed in the screen font, lamps,
// the tube box, the reticle and the small digits of the dial labels.
#include "pictures/sprite_capture.h"

#include <string>

#include "console/console.h"
#include "state/game_state.h"

namespace vurn {

namespace {

// The ten digits, each 5 pixels high, written left to right from the centre of the screen.
constexpr const char* digitMacro =
    "C1R1E1U2H1L1G1D2F1BR4R2L1U4G1BR4E1R1F1G3R3BR2BU1F1R1E1H1E1H1L1G1BR7D3U4G2D1R3BF1BR1R2E1H1L1"
    "H1U1R3BR4G2D1F1R1E1H1BE2BR1R3D1G2D1BR5R1E1H1E1H1L1G1F1G1F1BR5E2U1H1L1G1F1";

struct DigitBox {
  int x1, x2;
};
constexpr DigitBox digitBoxes[10] = {{159, 163}, {164, 167}, {168, 171}, {172, 176}, {177, 181},
                                     {182, 186}, {187, 191}, {192, 196}, {197, 201}, {202, 206}};

// Text at row 2, column 2 (pixels 8..15) on a cleared screen, then the given rectangle.
Sprite printed(Console& console, const std::string& text, int x1, int y1, int x2, int y2) {
  console.cls();
  console.locate(2, 2);
  console.print(text);
  return console.get(x1, y1, x2, y2);
}

void captureLamps(Console& console, SpriteSet& sprites) {
  console.cls();
  console.circle(160, 100, 4, 2, 0.8f);
  console.circle(160, 100, 6, 3, 0.9f);
  console.paint(160, 100, 2, 2);
  sprites.lampOn = console.get(154, 94, 166, 106);
  console.cls();
  console.circle(160, 100, 6, 3, 0.9f);
  sprites.lampOff = console.get(154, 94, 166, 106);
  // The tube box goes beside the ring, clear of both rectangles.
  console.boxFill(2, 2, 8, 8, 2);
  sprites.tubeSprite = console.get(2, 2, 8, 8);
}

void captureReticle(Console& console, SpriteSet& sprites) {
  console.cls();
  console.boxFill(1, 1, 91, 5, 1);
  console.line(1, 3, 91, 3, 0);
  for (int x = 15; x <= 75; x += 15) console.line(x, 1, x, 5, 0);
  sprites.reticleBar = console.get(1, 1, 91, 5);
  console.cls();
  console.boxFill(1, 1, 5, 58, 1);
  console.line(3, 0, 3, 58, 0);
  for (int y = 16; y <= 46; y += 15) console.line(1, y, 5, y, 0);
  sprites.reticleMast = console.get(1, 1, 5, 58);
}

void captureDigits(Console& console, SpriteSet& sprites) {
  console.cls();  // the macro starts from the centre, where a clear leaves the cursor
  console.draw(digitMacro, {}, "the dial digits");
  for (int d = 0; d < 10; ++d) {
    sprites.digitSprite[d] = console.get(digitBoxes[d].x1, 96, digitBoxes[d].x2, 100);
  }
}

}  // namespace

void captureSprites(Console& console, SpriteSet& sprites) {
  // The arrow's rectangle keeps a blank row above and below the glyph: placed a pixel up or
  // down, it wipes its last image.
  sprites.oxygenArrow = printed(console, "\x10", 7, 7, 13, 16);
  sprites.scopeArrowF = printed(console, "\x18", 8, 8, 15, 15);
  sprites.scopeArrowS = printed(console, "\x1a", 7, 8, 14, 16);
  sprites.scopeArrowA = printed(console, "\x19", 8, 8, 14, 15);
  sprites.scopeArrowP = printed(console, "\x1b", 7, 8, 14, 15);
  captureLamps(console, sprites);
  sprites.dieselSprite = printed(console, "DIESEL", 7, 7, 55, 15);
  sprites.offSprite = printed(console, "  OFF ", 10, 7, 58, 15);
  sprites.elecSprite = printed(console, " ELEC", 7, 7, 55, 15);
  captureReticle(console, sprites);
  captureDigits(console, sprites);
  console.cls();
}

}  // namespace vurn
