// The control room's picture: the captured sprites, the loaded tubes, the needles' tips and
// their redraws, the oxygen arrow and the horizon the panel starts from.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "console/numbers.h"

#include "panel_fixture.h"
#include "pictures/panel_elements.h"

namespace vurn {
namespace {

using ControlRoom = PanelFixture;

// Compares each listed sprite's captured size with the width and height expected of its picture.
// The fixture's constructor has already captured the sprites, so the test needs no panel.
TEST_F(ControlRoom, SpritesHaveTheRectanglesOfTheirTable) {
  const SpriteSet& s = state.sprites;
  struct Size {
    const Sprite& sprite;
    int width, height;
  };
  // Each entry refers to the sprite held in the state rather than to a copy, so the list may only
  // be used while the fixture's state lives.
  const std::vector<Size> sizes = {
      {s.oxygenArrow, 7, 10}, {s.scopeArrowF, 8, 8},  {s.scopeArrowS, 8, 9},  {s.scopeArrowA, 7, 8},
      {s.scopeArrowP, 8, 8},  {s.lampOn, 13, 13},     {s.lampOff, 13, 13},    {s.tubeSprite, 7, 7},
      {s.dieselSprite, 49, 9}, {s.offSprite, 49, 9},  {s.elecSprite, 49, 9},  {s.reticleBar, 91, 5},
      {s.reticleMast, 5, 58}, {s.digitSprite[0], 5, 5}, {s.digitSprite[1], 4, 5}, {s.digitSprite[9], 5, 5},
  };
  for (const auto& size : sizes) {
    EXPECT_EQ(size.sprite.width, size.width);
    EXPECT_EQ(size.sprite.height, size.height);
  }
}

TEST_F(ControlRoom, SpritesHoldTheirPictures) {
  const SpriteSet& s = state.sprites;
  // Pixels are stored row by row, one value for each, so (x, y) is found at y * width + x. The
  // lamp's centre (6, 6) in a sprite 13 wide is element 6 * 13 + 6 = 84.
  auto at = [](const Sprite& sprite, int x, int y) { return sprite.pixels[y * sprite.width + x]; };
  auto rowBlank = [&](const Sprite& sprite, int y) {
    for (int x = 0; x < sprite.width; ++x) {
      if (at(sprite, x, y) != 0) return false;
    }
    return true;
  };
  // The arrow's blank first and last rows wipe its previous place as it moves.
  EXPECT_TRUE(rowBlank(s.oxygenArrow, 0));
  EXPECT_TRUE(rowBlank(s.oxygenArrow, s.oxygenArrow.height - 1));
  EXPECT_FALSE(rowBlank(s.oxygenArrow, 5));
  EXPECT_EQ(at(s.lampOn, 6, 6), 2);   // filled red
  EXPECT_EQ(at(s.lampOff, 6, 6), 0);  // an empty ring
  EXPECT_EQ(at(s.lampOff, 0, 6), 3);
  EXPECT_EQ(at(s.tubeSprite, 3, 3), 2);
  EXPECT_EQ(at(s.reticleBar, 0, 0), 1);
  EXPECT_EQ(at(s.reticleBar, 0, 2), 0);  // the line along the bar
  EXPECT_EQ(at(s.reticleMast, 2, 10), 0);
  // A digit passes with five or more pixels of colour 1, which catches one captured blank or in
  // another colour without fixing its exact shape.
  for (int d = 0; d < 10; ++d) {
    int lit = 0;
    for (auto p : s.digitSprite[d].pixels) lit += p == 1;
    EXPECT_GE(lit, 5) << "digit " << d;
  }
}

struct TubeCase {
  // Held as a float to match how the test hands it to the armament state; the cases use whole
  // numbers.
  float torpedoes;
  int runningTube;  // 0: none
  std::vector<int> loaded;
};

// GoogleTest finds this by argument-dependent lookup and shows its text for the case in failure
// messages, so it has to stay in the same namespace as TubeCase.
void PrintTo(const TubeCase& c, std::ostream* os) {
  *os << "torpedoes " << c.torpedoes << ", ";
  if (c.runningTube) {
    *os << "tube " << c.runningTube << " running";
  } else {
    *os << "none running";
  }
  *os << ", loaded";
  if (c.loaded.empty()) *os << " none";
  for (int tube : c.loaded) *os << ' ' << tube;
}

class LoadedTubes : public PanelFixture, public ::testing::WithParamInterface<TubeCase> {};

// Torpedoes fill the tubes from number 4 downwards: two of them load tubes 4 and 3, and 24 load
// all four. A running tube shows as empty however many torpedoes are left, so 24 with tube 4
// running leaves 1, 2 and 3 loaded.
TEST_P(LoadedTubes, CountFromTubeFourDown) {
  const TubeCase& c = GetParam();
  state.armament.torpedoes = c.torpedoes;
  // A speed other than zero marks the tube as running. It has to be set before the panel is drawn,
  // because the picture is what gets checked.
  if (c.runningTube) state.armament.torpSpeed[c.runningTube] = 40;
  drawPanel();
  for (int k = 1; k <= 4; ++k) {
    const bool loaded = std::find(c.loaded.begin(), c.loaded.end(), k) != c.loaded.end();
    // The tubes stand 10 pixels apart, so one probe for each k is enough: colour 2, the colour at
    // the middle of the tube sprite, means loaded and 0 means empty.
    EXPECT_EQ(pixel(tubeBaseX + 10 * k, tubeY + 6), loaded ? 2 : 0) << "tube " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Torpedoes, LoadedTubes,
                         ::testing::Values(TubeCase{0, 0, {}}, TubeCase{2, 0, {3, 4}},
                                           TubeCase{24, 0, {1, 2, 3, 4}},
                                           TubeCase{24, 4, {1, 2, 3}}));

struct TipCase {
  Needle needle;
  float value;
  int x, y;
};

void PrintTo(const TipCase& c, std::ostream* os) {
  *os << (c.needle == Needle::depth ? "depth " : c.needle == Needle::speed ? "speed " : "heading ") << c.value
      << ", tip (" << c.x << ", " << c.y << ")";
}

class NeedleTips : public PanelFixture, public ::testing::WithParamInterface<TipCase> {};

// Sets the one value under test and zeroes the other two, then has the tip worked out and stored.
// The call takes only the state, so no panel has to be drawn first.
TEST_P(NeedleTips, PointWhereTheDialsRead) {
  const TipCase& c = GetParam();
  state.ownBoat.depth = c.needle == Needle::depth ? c.value : 0;
  state.ownBoat.speed = c.needle == Needle::speed ? c.value : 0;
  state.ownBoat.heading = c.needle == Needle::heading ? c.value : 0;
  storeNeedleTip(state, c.needle);
  const auto& s = state.screenState;
  const float x = c.needle == Needle::depth ? s.depthNeedleX : c.needle == Needle::speed ? s.speedNeedleX : s.headingNeedleX;
  const float y = c.needle == Needle::depth ? s.depthNeedleY : c.needle == Needle::speed ? s.speedNeedleY : s.headingNeedleY;
  // The stored tips are floats; cint turns them into the pixel the needle would end on before they
  // are compared.
  EXPECT_EQ(cint(x), c.x);
  EXPECT_EQ(cint(y), c.y);
}

// The tips lie on ellipses reaching 26 pixels sideways and 22 up or down. Depth turns clockwise
// from the top, a quarter turn for 100 feet. Heading is in radians, counter-clockwise from east
// around (170, 135): 1.507 falls just short of a quarter turn, so x = 170 + 26 * cos(1.507) =
// 171.7, which gives 172.
INSTANTIATE_TEST_SUITE_P(
    Dials, NeedleTips,
    ::testing::Values(TipCase{Needle::depth, 0, 36, 113},        // straight up
                      TipCase{Needle::depth, 100, 62, 135},      // straight right
                      TipCase{Needle::depth, 200, 36, 157},      // straight down
                      TipCase{Needle::speed, 0, 103, 113},
                      TipCase{Needle::speed, 10, 104, 157},      // near the bottom
                      TipCase{Needle::speed, -1, 95, 114},       // astern: left of the top
                      TipCase{Needle::heading, 1.507f, 172, 113},  // course 4: just right of north
                      TipCase{Needle::heading, 0, 196, 135},     // east
                      TipCase{Needle::heading, 3.1416f, 144, 135}));

// Redraws each needle over a range of values and then expects the screen to be unchanged. The last
// value in each list has to bring its needle back to where drawPanel put it, or the comparison
// would fail even with clean redraws.
TEST_F(ControlRoom, NeedlesSweepWithoutMarkingTheDials) {
  drawPanel();
  const std::vector<std::uint8_t> before = console.screen().pixels();
  // Through every label the needles cross, and back.
  for (float v : {5.f, 10.f, 15.f, 20.f, 0.f}) {
    // redrawNeedle takes its value from the state, so the new one must be stored before the call.
    state.ownBoat.speed = v;
    redrawNeedle(console, state, Needle::speed);
  }
  for (float v : {100.f, 200.f, 300.f, 399.f, 0.f}) {
    state.ownBoat.depth = v;
    redrawNeedle(console, state, Needle::depth);
  }
  for (float v : {0.f, 3.1416f, 4.7f, 1.507f}) {
    state.ownBoat.heading = v;
    redrawNeedle(console, state, Needle::heading);
  }
  // Comparing inside EXPECT_TRUE keeps a failure from printing both pixel lists.
  EXPECT_TRUE(console.screen().pixels() == before);
}

// The arrow sinks as the reserve falls: 1426 - 110 = 1316 units span 169 - 113 = 56 rows, an
// average of 23.5 units to a row.
TEST_F(ControlRoom, OxygenArrowMarksTheReserve) {
  EXPECT_EQ(oxygenArrowY(1426), 113);
  EXPECT_EQ(oxygenArrowY(110), 169);  // where the boat runs out of air
}

struct HorizonCase {
  float depth, periscope, horizon;
};

void PrintTo(const HorizonCase& c, std::ostream* os) {
  *os << "depth " << c.depth << ", periscope " << c.periscope << ", horizon " << c.horizon;
}

class StartingHorizon : public PanelFixture, public ::testing::WithParamInterface<HorizonCase> {};

// Drawing the panel sets the horizon from depth and periscope, adds 100 to the scene stamp and
// clears inView. Starting from 7 and 1 shows that the stamp is added to rather than set, and that
// the flag really changes.
TEST_P(StartingHorizon, FollowsDepthAndPeriscope) {
  state.ownBoat.depth = GetParam().depth;
  state.ownBoat.periscope = GetParam().periscope;
  state.screenState.sceneStamp = 7;
  state.screenState.inView = 1;
  drawPanel();
  EXPECT_EQ(state.screenState.horizonRow, GetParam().horizon);
  EXPECT_EQ(state.screenState.sceneStamp, 107);  // the next step redraws the view
  EXPECT_EQ(state.screenState.inView, 0);
}

// Lowered, the horizon climbs four rows for each foot of depth: at 10 feet it is 79 - 4 * 10 = 39.
// Raised, it stays at 79 down to 45 feet. Row -1 lies above the window, which is then all water,
// as at 46 feet raised or 30 feet lowered.
INSTANTIATE_TEST_SUITE_P(Depths, StartingHorizon,
                         ::testing::Values(HorizonCase{0, -1, 79}, HorizonCase{10, -1, 39},
                                           HorizonCase{30, 1, 79}, HorizonCase{45, 1, 79},
                                           HorizonCase{46, 1, -1}, HorizonCase{30, -1, -1}));

}  // namespace
}  // namespace vurn
