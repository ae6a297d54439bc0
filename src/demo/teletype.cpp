// The teleprinter of the tour: every character printed, letters and digits keyed in Morse,
// the last character of each line printed but not keyed.
#include "demo/teletype.h"

#include "demo/demo.h"
#include "demo/demo_pause.h"
#include "demo/morse.h"

namespace vurn {

std::string withDateTimeGroup(const std::string& line, const std::string& date, const std::string& time) {
  if (line.empty() || line[0] != '@') return line;
  return line.substr(1) + std::string(12, ' ') + "DTG " + date.substr(0, 2) + "/" + time.substr(0, 2) +
         time.substr(3, 2) + " ZULU";
}

namespace {

void openTeleprinterScreen(Console& console) {
  console.cls();
  console.screenMode(ScreenMode::Text40);
  console.colorText(0, 7, 1);
  // From here the text is typed on the bottom row and scrolls up.
  console.locate(24, 1);
  console.print(std::string(40, ' '));
  console.endLine();
}

// Whether a key stopped the typing.
bool typeLine(Demo& demo, std::string line) {
  Console& console = demo.console;
  while (!line.empty()) {
    const char ch = line.front();
    console.print(std::string(1, ch));
    line.erase(0, 1);
    if (!console.inkey().empty()) {
      console.sound(37, 0);
      return true;
    }
    // quirk: the last character of every line is printed but never keyed.
    if (line.empty()) break;
    if (demo.state.settings.soundOn == 1) keyMorse(console, ch);
  }
  return false;
}

}  // namespace

void runTeletype(Demo& demo) {
  Console& console = demo.console;
  SequentialFile message = console.openInput("DEMORD");
  openTeleprinterScreen(console);
  bool stopped = false;
  while (!stopped && !message.eof()) {
    const std::string line = withDateTimeGroup(message.readLine(), console.dateString(), console.timeString());
    if (line.empty()) {
      console.endLine();
      console.endLine();
      continue;
    }
    stopped = typeLine(demo, line);
  }
  if (!stopped) demoPause(console, 5000);
  console.cls();
  console.screenMode(ScreenMode::Graphics320);
  console.colorGraphics(8, 1);
}

}  // namespace vurn
