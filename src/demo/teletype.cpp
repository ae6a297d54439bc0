// The teleprinter of the tour: typed as the radio room types orders, but every character is
// printed whatever the difficulty, with no pause between characters, and only letters and
// digits are keyed.
#include "demo/teletype.h"

#include "demo/demo.h"
#include "demo/demo_pause.h"
#include "pictures/teleprinter.h"

namespace vurn {

void runTeletype(Demo& demo) {
  Console& console = demo.console;
  SequentialFile message = console.openInput("DEMORD");
  startTeleprinter(console);
  TeleprinterRules rules;
  rules.signsKeyedAsDigits = false;
  // Read for every character, so F2 silences the message from the next one on.
  rules.soundOn = &demo.state.settings.soundOn;
  if (typeMessage(console, message, rules)) demoPause(console, 5000);
  console.cls();
  console.screenMode(ScreenMode::Graphics320);
  console.colorGraphics(8, 1);
}

}  // namespace vurn
