// A headless console reading the game's data folder, with a game state to load into, and the
// drawing helpers the world checks and the contact sheet share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/headless.h"
#include "console/numbers.h"
#include "world/mission_data.h"
#include "state/game.h"

namespace vurn {

// The extent of what a drawing changed on the screen; empty when nothing changed.
struct Extent {
  int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
  bool empty() const { return right < left; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

struct IslandCentre {
  float cx, cy;
  int px, py;
};

class WorldFixture : public ::testing::Test {
 protected:
  WorldFixture() {
    console.setDataFolder(VURN_DATA_DIR);
    console.screenMode(ScreenMode::Graphics320);
    console.colorGraphics(8, 1);
  }

  // Draws a silhouette as the periscope does: the scale by reference, the string by
  // reference, from the horizon point (x, y) set in the sky colour.
  void drawSilhouette(int type, int aspect, float scale, int x, int y, int sky = 1) {
    MacroRefs refs;
    refs.numbers["scale"] = scale;
    refs.strings["ship"] = state.tables.silhouette[type][aspect];
    console.pset(x, y, sky);
    console.draw("S=scale;Xship;", refs, "OB " + std::to_string(type) + ", aspect " + std::to_string(aspect));
  }

  // Draws the island of quadrant q as the quadrant map does (quadrant 5 with its extra
  // figure), its coast filled with colour 1; returns its centre on the map, exact and as
  // the pixel it is drawn from.
  IslandCentre drawIsland(int q) {
    const auto& i = state.tables.quadrantTable[q];
    const float cx = static_cast<float>(roundedMod(i[1], 5000)) * 0.0638f;
    const float cy = static_cast<float>(roundedMod(i[2], 5000)) * 0.0398f;
    const int px = cint(cx), py = cint(199 - cy);
    if (q == 5) {
      console.pset(px, py, 0);
      console.draw("S4C3BF4BD7E2L2U2R3E3H2G2HE5FG2F2E6FG9R9D2L10G3H");
    }
    MacroRefs refs;
    refs.numbers["scale"] = i[6];
    refs.strings["coast"] = state.tables.islandShape[cint(i[5])];
    console.pset(px, py, 0);
    console.draw("S=scale;Xcoast;", refs, "coast");
    console.paint(px, py, 1, 3);
    return {cx, cy, px, py};
  }

  // Every pixel that is not `background`.
  Extent extentOf(int background) const {
    Extent e;
    const Screen& screen = console.screen();
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x)
        if (screen.pixel(x, y) != background) {
          e.left = std::min(e.left, x);
          e.right = std::max(e.right, x);
          e.top = std::min(e.top, y);
          e.bottom = std::max(e.bottom, y);
        }
    return e;
  }

  HeadlessFrontend frontend;
  Console console{frontend};
  GameState state;
  Game game{console, state};
};

}  // namespace vurn
