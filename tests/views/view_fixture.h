// A view on a headless console: the boat in open water in quadrant 7 with the delivered
// islands and outlines, the sprites captured and the keys armed, and a way to run a view's
// loop for a number of steps with keys pressed on the way.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "../sim/sim_fixture.h"
#include "console/console.h"
#include "console/headless.h"
#include "world/mission_data.h"
#include "state/game.h"
#include "controlroom/key_traps.h"
#include "pictures/sprite_capture.h"
#include "sim/own_boat.h"

namespace vurn {

// How a run of a view ended.
struct ViewRun {
  bool stopped = false;             // still running when the test stopped it
  std::optional<ScreenId> leftFor;  // left for another screen
  bool returned() const { return !stopped && !leftFor; }  // handed back to the control room
};

class ViewFixture : public ::testing::Test {
 protected:
  ViewFixture() : state(test::openSea()) {
    console.setDataFolder(VURN_DATA_DIR);
    console.screenMode(ScreenMode::Graphics320);
    captureSprites(console, state.sprites);
    loadSilhouettes(game);
    loadQuadrantTable(game);
    refreshQuadrant(state);
    console.randomize(1);
    armTraps(game);
    // Every object out of the radar's range until a test brings it near.
    state.shipTable.shipRange.fill(5000);
  }

  // Runs `view` until the pause after its step number `steps` (or its first wait, for a view
  // that runs none), pressing keysAt[n] at its first wait after its step n.
  ViewRun run(void (*view)(Game&), std::uint64_t steps, std::map<std::uint64_t, KeyEvent> keysAt = {}) {
    struct Stop {};
    std::set<std::uint64_t> pressed;
    const std::uint64_t before = game.steps;
    frontend.onWait = [&] {
      const std::uint64_t done = game.steps - before;
      auto key = keysAt.find(done);
      if (key != keysAt.end() && pressed.insert(done).second) {
        frontend.pressKey(key->second);
        return;
      }
      if (done >= steps) throw Stop{};
    };
    ViewRun result;
    try {
      view(game);
    } catch (const Stop&) {
      result.stopped = true;
    } catch (const LeaveFor& leave) {
      result.leftFor = leave.screen;
    }
    frontend.onWait = nullptr;
    return result;
  }

  int pixel(int x, int y) const { return console.screen().pixel(x, y); }

  // How many pixels of the rectangle have `colour`.
  int count(int x1, int y1, int x2, int y2, int colour) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) n += pixel(x, y) == colour;
    }
    return n;
  }
  int countAll(int colour) const { return count(0, 0, 319, 199, colour); }

  HeadlessFrontend frontend;
  Console console{frontend};
  GameState state;
  Game game{console, state};
};

constexpr KeyEvent keyF6{0, 64};
inline KeyEvent key(char c) { return KeyEvent{c, 0}; }

}  // namespace vurn
