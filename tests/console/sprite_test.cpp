// Capturing rectangles of the screen and placing them back with each action.
#include "console/sprite.h"

#include <gtest/gtest.h>

#include <climits>

#include "console/console.h"
#include "console/graphics.h"
#include "console/screen.h"

namespace vurn {
namespace {

// Copies rectangles of the screen into sprites and puts them back with each PutAction, checking
// the pixels that result. The fixture gives every test its own 320x200 screen and a Graphics that
// draws on it. Sprites hold their pixels row by row with a width and height, and the two must
// agree before a sprite can be placed. Coordinates may lie off the screen, even at the limits of
// int.
class SpriteTest : public ::testing::Test {
 protected:
  SpriteTest() { screen.setMode(ScreenMode::Graphics320); }
  Screen screen;
  // Declared after `screen` because members are initialised in order and this one is bound to it.
  Graphics g{screen};
};

TEST_F(SpriteTest, CaptureTakesCornersInAnyOrderInclusive) {
  g.pset(10, 20, 1);
  g.pset(12, 20, 2);
  g.pset(10, 22, 3);
  const Sprite a = captureSprite(screen, 10, 20, 12, 22);
  const Sprite b = captureSprite(screen, 12, 22, 10, 20);
  EXPECT_EQ(a.width, 3);
  EXPECT_EQ(a.height, 3);
  // The size is 12 - 10 + 1 = 3 each way. Pixel (12, 20) lands at index 2 and (10, 22) at 2 * 3 +
  // 0 = 6.
  EXPECT_EQ(a.pixels, (std::vector<std::uint8_t>{1, 0, 2, 0, 0, 0, 3, 0, 0}));
  EXPECT_EQ(a.pixels, b.pixels);
  const Sprite dot = captureSprite(screen, 12, 20, 12, 20);
  EXPECT_EQ(dot.width * dot.height, 1);
  EXPECT_EQ(dot.pixels[0], 2);
}

TEST_F(SpriteTest, CaptureReadsOffScreenPartsAsZero) {
  g.boxFill(0, 0, 319, 199, 3);
  const Sprite corner = captureSprite(screen, -1, -1, 0, 0);
  // Of the four places only (0, 0) is on the screen, and it comes last.
  EXPECT_EQ(corner.pixels, (std::vector<std::uint8_t>{0, 0, 0, 3}));
  // The width would be 2^32, too large for an int, so it has to be refused before any size is
  // computed in int.
  EXPECT_THROW(captureSprite(screen, INT_MIN, 0, INT_MAX, 0), ConsoleError);
}

struct ActionCase {
  PutAction action;
  int result[4][4];  // [screen value][sprite value]
};

void PrintTo(const ActionCase& c, std::ostream* os) {
  // Indexed by the enumerator's value, so the names must stay in the order of PutAction.
  static constexpr const char* actions[] = {"Xor", "Pset", "Preset", "Or", "And"};
  *os << actions[static_cast<int>(c.action)];
}

// SpriteTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PlacementAction : public SpriteTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(PlacementAction, CombinesEveryPairOfColours) {
  Sprite sprite{4, 4, {}};
  for (int s = 0; s < 4; ++s) {
    for (int p = 0; p < 4; ++p) {
      // Row s of the block holds screen value s and column p sprite value p, so one placement
      // covers all 16 pairs.
      screen.setPixel(100 + p, 50 + s, s);
      sprite.pixels.push_back(static_cast<std::uint8_t>(p));
    }
  }
  placeSprite(screen, 100, 50, sprite, GetParam().action);
  for (int s = 0; s < 4; ++s) {
    for (int p = 0; p < 4; ++p) {
      EXPECT_EQ(screen.pixel(100 + p, 50 + s), GetParam().result[s][p])
          << "screen " << s << ", sprite " << p;
    }
  }
  EXPECT_EQ(screen.pixel(99, 50), 0);
  EXPECT_EQ(screen.pixel(104, 53), 0);
}

// The actions work on the bits of the two values: 1 Xor 3 = 2, 1 Or 2 = 3, 3 And 2 = 2. Pset and
// Preset ignore the screen, and Preset stores 3 - p.
INSTANTIATE_TEST_SUITE_P(
    Actions, PlacementAction,
    ::testing::Values(
        ActionCase{PutAction::Xor, {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}}},
        ActionCase{PutAction::Pset, {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}},
        ActionCase{PutAction::Preset, {{3, 2, 1, 0}, {3, 2, 1, 0}, {3, 2, 1, 0}, {3, 2, 1, 0}}},
        ActionCase{PutAction::Or, {{0, 1, 2, 3}, {1, 1, 3, 3}, {2, 3, 2, 3}, {3, 3, 3, 3}}},
        ActionCase{PutAction::And, {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, 2, 2}, {0, 1, 2, 3}}}));

TEST_F(SpriteTest, InvertedCopyIsOneBitIn640) {
  screen.setMode(ScreenMode::Graphics640);
  // Inverting over two bits would turn 1 into 2, which this mode stores as 1, so the mask has to
  // follow the mode.
  placeSprite(screen, 0, 0, Sprite{2, 1, {0, 1}}, PutAction::Preset);
  EXPECT_EQ(screen.pixel(0, 0), 1);
  EXPECT_EQ(screen.pixel(1, 0), 0);
}

TEST_F(SpriteTest, PlacementClipsAtEveryEdge) {
  const Sprite block{3, 3, std::vector<std::uint8_t>(9, 2)};
  placeSprite(screen, 318, 198, block, PutAction::Pset);
  placeSprite(screen, -2, -2, block, PutAction::Pset);
  // Adding a column to INT_MAX in int would overflow, which is undefined, so clipping must avoid
  // that sum.
  placeSprite(screen, INT_MAX, INT_MIN, block, PutAction::Pset);
  placeSprite(screen, INT_MIN, 5, block, PutAction::Pset);
  int lit = 0;
  for (auto p : screen.pixels()) lit += p != 0;
  // The first block leaves 2 x 2 pixels in the bottom right corner, the second only (0, 0), the
  // last two nothing.
  EXPECT_EQ(lit, 4 + 1);
  EXPECT_EQ(screen.pixel(319, 199), 2);
  EXPECT_EQ(screen.pixel(0, 0), 2);
  EXPECT_EQ(screen.pixel(1, 0), 0);
}

TEST_F(SpriteTest, ExclusiveOrTwiceRestoresTheScreen) {
  g.circle(50, 50, 20, 3, 0.9f);
  g.paint(50, 50, 1, 3);
  const Sprite lamp = captureSprite(screen, 30, 30, 70, 70);
  g.boxFill(0, 0, 319, 199, 2);
  const auto before = screen.pixels();
  placeSprite(screen, 200, 100, lamp, PutAction::Xor);
  // Without this check a placement that did nothing would pass. Where the sprite is 3, the 2 on
  // the screen becomes 1, and the second pass turns it back to 2.
  EXPECT_NE(screen.pixels(), before);
  placeSprite(screen, 200, 100, lamp, PutAction::Xor);
  EXPECT_EQ(screen.pixels(), before);
}

TEST_F(SpriteTest, ASpriteWhosePixelsDoNotMatchItsSizeIsRefused) {
  // A 4 x 4 sprite needs 16 pixels and has 2; placing it would read past the end of the vector.
  EXPECT_THROW(placeSprite(screen, 0, 0, Sprite{4, 4, {1, 2}}, PutAction::Pset), ConsoleError);
}

}  // namespace
}  // namespace vurn
