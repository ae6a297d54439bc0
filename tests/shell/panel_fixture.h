// A control room on a headless console: the sprites captured, the start values set and the
// panel drawn, as a game shows it before its first pass; an empty captain's log of its own.
#pragma once

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/headless.h"
#include "scratch_log.h"
#include "pictures/control_room.h"
#include "state/game.h"
#include "pictures/sprite_capture.h"
#include "state/start_values.h"

namespace vurn {

class PanelFixture : public ::testing::Test {
 protected:
  PanelFixture() {
    console.screenMode(ScreenMode::Graphics320);
    captureSprites(console, state.sprites);
    setStartValues(state);
    state.settings.soundOn = 1;
    game.screen = ScreenId::controlRoom;
    console.setFilePath("LOG1", scratchLog(std::string(VURN_TEST_OUTPUT) + "/shell"));
  }

  void drawPanel() { drawControlRoom(console, state); }

  int pixel(int x, int y) const { return console.screen().pixel(x, y); }

  // How many pixels of the rectangle have `colour`.
  int count(int x1, int y1, int x2, int y2, int colour) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) n += pixel(x, y) == colour;
    }
    return n;
  }

  HeadlessFrontend frontend;
  Console console{frontend};
  GameState state;
  Game game{console, state};
};

}  // namespace vurn
