// The demonstration's title and traps, set up in the order the program always ran them.
#include "demo/demo_start.h"

#include "demo/demo.h"
#include "world/world_tables.h"
#include "pictures/sprite_capture.h"

namespace vurn {

void demoExit(Demo& demo) { demo.console.runProgram("VURN", demo.gameOptions); }

void demoSoundOff(Demo& demo) { demo.state.settings.soundOn = 0; }

namespace {

constexpr double titleHoldMs = 3000;

void showTitle(Console& console) {
  console.printLine(7, 12, "VURN DEMONSTRATION");
  console.printLine(10, 5, "PRESS FUNCTION KEY 1 (F1) TO EXIT");
  console.printLine(12, 2, " FUNCTION KEY 2 (F2) TO TURN OFF SOUND");
}

void armTraps(Demo& demo) {
  Console& console = demo.console;
  console.onKey(1, [&demo] { demoExit(demo); });
  console.keyTrap(1, TrapState::On);
  console.onKey(2, [&demo] { demoSoundOff(demo); });
  console.keyTrap(2, TrapState::On);
}

}  // namespace

void startDemo(Demo& demo) {
  Console& console = demo.console;
  // Unlike the game, the keyboard's locks are left alone: the tour takes no letter commands.
  console.screenMode(ScreenMode::Graphics320);
  console.screenMode(ScreenMode::Text40);
  console.cursorVisible(true);
  demo.state.settings.soundOn = 1;
  console.screenMode(ScreenMode::Graphics320);
  console.colorGraphics(8, 1);
  // The whole set, as the game captures it; the tour places only some of them.
  captureSprites(console, demo.state.sprites);
  showTitle(console);
  armTraps(demo);
  loadSilhouettes(console, demo.state.tables);
  // The title is the only screen that names F1 and F2. Reading the files once kept it up
  // for a few seconds; now that they load at once, it is held for that long.
  console.waitMs(titleHoldMs);
}

}  // namespace vurn
