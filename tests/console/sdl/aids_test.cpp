// The window's aids without a window: how long the strip keeps each event, what the strip,
// the ring and the card show, and what they leave of the picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/sdl/aids_layer.h"
#include "console/frame.h"
#include "font_reader.h"

namespace vurn {
namespace {

using Lines = std::vector<std::string>;

Lines shownAt(BridgeStrip& strip, double ms) {
  const Lines* lines = strip.eventAt(ms);
  return lines ? *lines : Lines{"(status)"};
}

TEST(BridgeStrip, KeepsEachEventAFewSecondsAndABurstInOrder) {
  struct Case {
    const char* what;
    std::vector<double> toldAt;   // event i is told at toldAt[i] and reads "i"
    double at;
    const char* shows;
  };
  const Case cases[] = {
      {"one event, just before its time is up", {0}, 3999, "0"},
      {"one event, its time up", {0}, 4000, "(status)"},
      {"a burst: the first gives way sooner", {0, 0, 0}, 1499, "0"},
      {"a burst: the second next", {0, 0, 0}, 1500, "1"},
      {"a burst: the last, alone now, stays its full time", {0, 0, 0}, 6999, "2"},
      {"a burst: over", {0, 0, 0}, 7000, "(status)"},
      {"an event told later is shown from when it was told", {0, 2000}, 5000, "1"},
      {"an event cuts short the one it follows", {0, 2000}, 2000, "1"},
      {"six at once: the oldest waiting are dropped", {0, 0, 0, 0, 0, 0}, 1500, "2"},
  };
  for (const Case& c : cases) {
    BridgeStrip strip;
    for (std::size_t i = 0; i < c.toldAt.size(); ++i) strip.event({std::to_string(i)}, c.toldAt[i]);
    EXPECT_EQ(shownAt(strip, c.at), Lines{c.shows}) << c.what;
  }
}

// A picture of the four-colour screen's magenta, to see what the aids draw over it.
constexpr std::uint32_t magenta = 0xFFFF55FF;

struct Hooks {
  Lines status{"QUADRANT 7", "SPEED 0 KNOTS"};
  std::optional<ScreenDot> dot;
  KeyCard card{"CHART", {{"5", "AMIDSHIPS, HOLD DEPTH"}, {"F6", "RADAR"}}};
  WindowAids aids() {
    return {[this] { return status; }, [this] { return card; }, [this] { return dot; }};
  }
};

TEST(AidsLayer, TheStripTellsStatusEventsAndThePause) {
  Hooks hooks;
  AidsLayer layer(hooks.aids());
  EXPECT_EQ(layer.at(0).strip, hooks.status);
  EXPECT_EQ(layer.at(0).tone, StripTone::status);
  hooks.status = {"QUADRANT 8"};  // asked afresh every frame
  EXPECT_EQ(layer.at(10).strip, hooks.status);

  layer.event({"TORPEDO FIRED", "TUBE 3"}, 100);
  EXPECT_EQ(layer.at(200).strip, (Lines{"TORPEDO FIRED", "TUBE 3"}));
  EXPECT_EQ(layer.at(200).tone, StripTone::event);

  layer.hold(AidsLayer::Hold::pause);
  EXPECT_EQ(layer.at(300).strip, (Lines{"PAUSED", "ANY KEY GOES ON"}));
  EXPECT_FALSE(layer.at(300).card);
  layer.release();
  EXPECT_EQ(layer.at(300).strip, (Lines{"TORPEDO FIRED", "TUBE 3"}));
}

TEST(AidsLayer, TheRingBlinksOnTheDotAndStandsStillWhileHeld) {
  Hooks hooks;
  AidsLayer layer(hooks.aids());
  EXPECT_EQ(layer.at(0).ring, std::nullopt);  // no dot on this screen
  hooks.dot = ScreenDot{94, 143};
  int on = 0, off = 0;
  for (double ms = 0; ms < 4800; ms += 50) (layer.at(ms).ring ? on : off) += 1;
  EXPECT_EQ(on, off);
  EXPECT_EQ(layer.at(0).ring, hooks.dot);
  EXPECT_GT(layer.nextChangeMs(0), 0);
  EXPECT_LE(layer.nextChangeMs(0), 1000);

  double offMs = 0;
  while (layer.at(offMs).ring) offMs += 50;
  layer.hold(AidsLayer::Hold::card);
  EXPECT_EQ(layer.at(offMs).ring, hooks.dot);
  EXPECT_TRUE(layer.at(offMs).card);
}

TEST(AidsDrawing, TheStripReadsAsItsLinesCutTo40Columns) {
  std::vector<std::uint32_t> pixels;
  const std::string long_(45, 'X');
  drawStrip({"QUADRANT 7   HEADING 090   DEPTH 120 FT", long_}, StripTone::status, pixels);
  ASSERT_EQ(pixels.size(), std::size_t{320} * 20);
  EXPECT_EQ(readText(pixels, 320, 0, 1, 40, rgbiArgb(0)), "QUADRANT 7   HEADING 090   DEPTH 120 FT");
  EXPECT_EQ(readText(pixels, 320, 0, 11, 40, rgbiArgb(0)), std::string(40, 'X'));
}

// Finds `text` anywhere in the picture; the top left of its first cell, or (-1, -1).
std::pair<int, int> find(const std::vector<std::uint32_t>& pixels, int width, const std::string& text,
                         std::uint32_t paper) {
  const int height = static_cast<int>(pixels.size()) / width;
  for (int y = 0; y + 8 <= height; ++y) {
    for (int x = 0; x + 8 * static_cast<int>(text.size()) <= width; ++x) {
      if (readText(pixels, width, x, y, static_cast<int>(text.size()), paper) == text) return {x, y};
    }
  }
  return {-1, -1};
}

TEST(AidsDrawing, TheCardShowsItsTitleKeysAndHowToCloseIt) {
  Hooks hooks;
  AidsLayer layer(hooks.aids());
  layer.hold(AidsLayer::Hold::card);
  std::vector<std::uint32_t> picture(320 * 200, magenta);
  layer.paintOver(layer.at(0), ArgbCanvas{picture, 320});
  const std::uint32_t paper = rgbiArgb(0);
  const auto title = find(picture, 320, "CHART", paper);
  const auto key = find(picture, 320, "F6", paper);
  const auto meaning = find(picture, 320, "RADAR", paper);
  const auto close = find(picture, 320, "ANY KEY GOES ON", paper);
  EXPECT_NE(title.first, -1);
  EXPECT_EQ(key.second, meaning.second);  // a key and its meaning on one line
  EXPECT_LT(key.first, meaning.first);
  EXPECT_LT(title.second, key.second);
  EXPECT_LT(key.second, close.second);
  // The card lies in the middle and leaves the rest of the picture as it was.
  EXPECT_EQ(picture[0], magenta);
  EXPECT_EQ(picture[320 * 200 - 1], magenta);
}

TEST(AidsDrawing, TheRingCirclesTheDotAndLeavesItShowing) {
  std::vector<std::uint32_t> picture(320 * 200, magenta);
  const ScreenDot dot{100, 50};
  drawBoatRing(dot, ArgbCanvas{picture, 320});
  int changed = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (picture[y * 320 + x] == magenta) continue;
      ++changed;
      EXPECT_LE(std::abs(x - dot.x), 6) << x << "," << y;
      EXPECT_LE(std::abs(y - dot.y), 5) << x << "," << y;
      EXPECT_GE(std::abs(x - dot.x) + std::abs(y - dot.y), 3) << "too near the dot at " << x << "," << y;
    }
  }
  EXPECT_GT(changed, 20);
  // Near the picture's edge the ring is cut off, never drawn outside.
  drawBoatRing(ScreenDot{0, 199}, ArgbCanvas{picture, 320});
}

}  // namespace
}  // namespace vurn
