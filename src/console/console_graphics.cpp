// The console's graphics services: each runs any key trap that is due, then draws.
#include "console/console.h"
#include "console/draw_macro.h"
#include "console/graphics.h"

namespace vurn {

void Console::pset(int x, int y, int colour) {
  serviceTraps();
  graphics_->pset(x, y, colour);
}

void Console::preset(int x, int y, int colour) {
  serviceTraps();
  graphics_->preset(x, y, colour);
}

// The default colour of -1 is passed on as it is; the choice of the foreground colour is left to
// Graphics.
void Console::line(int x1, int y1, int x2, int y2, int colour) {
  serviceTraps();
  graphics_->line(x1, y1, x2, y2, colour);
}

void Console::box(int x1, int y1, int x2, int y2, int colour) {
  serviceTraps();
  graphics_->box(x1, y1, x2, y2, colour);
}

void Console::boxFill(int x1, int y1, int x2, int y2, int colour) {
  serviceTraps();
  graphics_->boxFill(x1, y1, x2, y2, colour);
}

void Console::circle(int x, int y, int radius, int colour, float aspect) {
  serviceTraps();
  graphics_->circle(x, y, radius, colour, aspect);
}

void Console::paint(int x, int y, int colour, int border) {
  serviceTraps();
  graphics_->paint(x, y, colour, border);
}

// Reading a pixel is no trap point: no handler can run here and change the screen before the value
// is returned.
int Console::point(int x, int y) const { return graphics_->point(x, y); }

// The one trap point comes before the macro starts. The macro is given the Graphics object and not
// the console, so a key pressed meanwhile waits for the next service.
void Console::draw(std::string_view macro, const MacroRefs& refs, std::string_view name) {
  serviceTraps();
  runDrawMacro(*graphics_, macro, refs, name);
}

Sprite Console::get(int x1, int y1, int x2, int y2) {
  serviceTraps();
  Sprite sprite = captureSprite(*screen_, x1, y1, x2, y2);
  // The capture reads the Screen directly, so the graphics cursor is moved by hand: after get(10,
  // 20, 30, 40) a macro starts from 30,40.
  graphics_->setCursor({x2, y2});
  return sprite;
}

void Console::put(int x, int y, const Sprite& sprite, PutAction action) {
  serviceTraps();
  placeSprite(*screen_, x, y, sprite, action);
  // Set only once the sprite is placed, so a throw from placeSprite leaves the cursor where it
  // was.
  graphics_->setCursor({x, y});
}

}  // namespace vurn
