// The control room running on a headless console in open water: the island of quadrant 7
// far off and every ship sunk, so a pass's step changes nothing but the own boat.
#pragma once

#include <string>

#include "panel_fixture.h"
#include "controlroom/key_traps.h"
#include "controlroom/main_loop.h"

namespace vurn {

// The scan codes of the trapped keys.
namespace scan {
constexpr int f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64, f7 = 65, f8 = 66, f9 = 67, f10 = 68;
constexpr int up = 72, left = 75, right = 77, down = 80;
}  // namespace scan

class LoopFixture : public PanelFixture {
 protected:
  LoopFixture() {
    state.ownBoat.boatX = 7000;
    state.ownBoat.boatY = 5500;
    state.tables.quadrantTable[7] = {0, 9000, 8000, 400, 300, 1, 4};
    state.mission.quadrant = 7;
    state.mission.islandRadiusX = 400;
    state.mission.islandRadiusY = 300;
    auto& ships = state.shipTable;
    ships.shipX[1] = 9000;
    ships.shipY[1] = 8000;
    ships.shipType[1] = 1;
    for (int k = 2; k <= 8; ++k) {
      ships.shipY[k] = -2000;
      ships.shipLeg[k] = 8;
      ships.shipType[k] = 4;
    }
    console.randomize(1);
    drawPanel();
    armTraps(game);
  }

  // A pass as the loop runs it: the pause, in which pressed keys arrive, then the pass.
  void pass() {
    console.waitMs(console.timing().passMs);
    mainLoopPass(game);
  }

  void passes(int n) {
    for (int i = 0; i < n; ++i) pass();
  }

  void press(KeyEvent key) { frontend.pressKey(key); }
  void press(char ch) { frontend.pressKey(KeyEvent{ch, 0}); }

  // Keys that act at once: they arrive and fire in a short wait.
  void pressTrap(int scan) {
    frontend.pressKey(KeyEvent{0, scan});
    console.waitMs(1);
  }

  // Sound-log lines with this frequency since the log was last looked at.
  int tones(int hz) {
    const std::string& log = frontend.soundLog();
    const std::string needle = " " + std::to_string(hz) + " ";
    int n = 0;
    for (std::size_t at = log.find(needle, seen_); at != std::string::npos; at = log.find(needle, at + 1)) ++n;
    return n;
  }
  void forgetTones() { seen_ = frontend.soundLog().size(); }

 private:
  std::size_t seen_ = 0;
};

}  // namespace vurn
