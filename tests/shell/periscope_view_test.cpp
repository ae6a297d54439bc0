// The view window: the damaged periscope, night and the reticle, the field of view's edges,
// the smallest ship drawn, and the two animations.
#include <gtest/gtest.h>

#include "console/numbers.h"
#include "panel_fixture.h"
#include "controlroom/letter_commands.h"
#include "pictures/periscope_view.h"

namespace vurn {
namespace {

// Puts one known ship in sight so that a few pixels tell what was drawn. The constructor draws
// nothing: each test first sets the conditions it needs and then calls the view's drawing itself.
class PeriscopeView : public PanelFixture {
 protected:
  PeriscopeView() {
    // One ship in sight, drawn as a mast of 20 units straight up from the horizon.
    state.tables.silhouette[4][0] = "C3U20";
    // Type 4 and aspect 0 pick the silhouette set above for ship number 3.
    state.shipTable.shipType[3] = 4;
    state.shipTable.shipAspect[3] = 0;
    state.shipTable.shipScreenX[3] = 40;
    // In a DRAW string, scale 4 makes one unit one pixel, so the mast is 20 pixels high.
    state.shipTable.shipScale[3] = 4;
    // The list counts from 1 and holds ship numbers, so its first entry names ship 3.
    state.shipTable.sightList[1] = 3;
    state.shipTable.sightCount = 1;
  }

  // Row 76 is just above the usual horizon at 79, low enough to be reached by the smallest ship
  // the tests expect to see. Colour 3 comes from the silhouette's own string.
  bool shipShown() { return pixel(40, 76) == 3; }

  // The bar's colour-1 edge over its centre line in the background colour.
  bool reticleShown() { return pixel(116, 64) == 1 && pixel(116, 65) == 0; }
};

TEST_F(PeriscopeView, DamagedRaisedPeriscopeShowsAFramedBlackBox) {
  state.compartments.damage[6] = 1;
  state.ownBoat.periscope = 1;
  drawPeriscopeView(console, state);
  // The window is 320 by 98 pixels. Without its frame of one pixel, 318 by 96 remain, and all of
  // them must be black, so neither ship nor sea shows through.
  EXPECT_EQ(count(1, 1, 318, 96, 0), 318 * 96);
  EXPECT_EQ(pixel(0, 0), 3);
  EXPECT_EQ(pixel(319, 97), 3);
}

TEST_F(PeriscopeView, DamagedPeriscopeMakesNoDifferenceWhenLowered) {
  state.ownBoat.periscope = -1;
  drawPeriscopeView(console, state);
  const auto sound = console.screen().pixels();
  state.compartments.damage[6] = 1;
  drawPeriscopeView(console, state);
  EXPECT_TRUE(console.screen().pixels() == sound);
  // Without this the two pictures could match because both had lost the ship.
  EXPECT_TRUE(shipShown());
}

struct ReticleCase {
  float periscope, timeOfDay, horizon;
  bool reticle;
};

void PrintTo(const ReticleCase& c, std::ostream* os) {
  *os << "periscope " << c.periscope << ", time of day " << c.timeOfDay << ", horizon " << c.horizon
      << (c.reticle ? ", shown" : ", hidden");
}

class Reticle : public PeriscopeView, public ::testing::WithParamInterface<ReticleCase> {};

// All three conditions are set before the single draw. The sky pixel is checked in every case, so
// a hidden reticle cannot pass merely because nothing was painted.
TEST_P(Reticle, ShowsOnlyByDayWithTheRaisedPeriscopeAtTheSurface) {
  state.ownBoat.periscope = GetParam().periscope;
  state.settings.timeOfDay = GetParam().timeOfDay;
  state.screenState.horizonRow = GetParam().horizon;
  drawPeriscopeView(console, state);
  EXPECT_EQ(reticleShown(), GetParam().reticle);
  EXPECT_EQ(pixel(5, 5), cint(GetParam().timeOfDay));  // the sky's colour is the time of day
}

// The reticle appears from horizon row 76 downwards and is gone at 75. Row 80, where the view
// rests after coming up, still counts as the surface.
INSTANTIATE_TEST_SUITE_P(Views, Reticle,
                         ::testing::Values(ReticleCase{1, 1, 79, true}, ReticleCase{1, 1, 80, true},
                                           ReticleCase{1, 1, 76, true}, ReticleCase{1, 1, 75, false},
                                           ReticleCase{1, 0, 79, false}, ReticleCase{-1, 1, 79, false}));

struct SightCase {
  Training training;
  float relBearing, scale;
  bool drawn;
};

void PrintTo(const SightCase& c, std::ostream* os) {
  // Indexed by the value of the training, so the names have to stay in the order of that
  // enumeration.
  static constexpr const char* trainings[] = {"forward", "port", "aft", "starboard"};
  *os << trainings[static_cast<int>(c.training)] << ", bearing " << c.relBearing << ", scale " << c.scale
      << (c.drawn ? ", drawn" : ", not drawn");
}

class FieldOfView : public PeriscopeView, public ::testing::WithParamInterface<SightCase> {};

TEST_P(FieldOfView, DrawsShipsInsideItsWindows) {
  // Training stores the edges of the field of view in the screen state, so it has to come before
  // the drawing that compares the ship's bearing with them.
  trainPeriscope(state.screenState, GetParam().training);
  state.shipTable.shipRelBearing[3] = GetParam().relBearing;
  state.shipTable.shipScale[3] = GetParam().scale;
  drawPeriscopeView(console, state);
  EXPECT_EQ(shipShown(), GetParam().drawn);
}

// Forward looks across bearing zero and so needs two windows, one up to 0.7854 and one from
// 5.4978, an eighth of a circle to each side. The bearings exactly on those edges are left out.
// The last two cases place the smallest drawn scale at 0.5, with 0.4 already too small.
INSTANTIATE_TEST_SUITE_P(
    Edges, FieldOfView,
    ::testing::Values(SightCase{Training::forward, -0.1f, 4, true},      // the low edge is in
                      SightCase{Training::forward, 0.7854f, 4, false},   // the others are out
                      SightCase{Training::forward, 5.4978f, 4, false},
                      SightCase{Training::forward, 6.3f, 4, false},
                      SightCase{Training::forward, 6.0f, 4, true},
                      SightCase{Training::port, 1.571f, 4, true},
                      SightCase{Training::port, 2.356f, 4, false},
                      SightCase{Training::starboard, 4.0f, 4, true},
                      SightCase{Training::aft, 3.0f, 4, true},
                      SightCase{Training::aft, 0.0f, 4, false},
                      SightCase{Training::forward, 0.2f, 0.4f, false},   // too small to draw
                      SightCase{Training::forward, 0.2f, 0.5f, true}));

// The horizon climbs four rows a frame: from 79 to -1 is 80 / 4 = 20 steps, hence 21 frames, and
// one step more gives -5. The whole window, frame rows included, must then be sea.
TEST_F(PeriscopeView, GoingUnderEndsAllSeaAtRowMinusFive) {
  state.ownBoat.periscope = 1;
  const long waits = frontend.waits();
  viewGoesUnder(console, state);
  EXPECT_EQ(state.screenState.horizonRow, -5);
  EXPECT_EQ(count(0, 0, 319, 97, 2), 320 * 98);
  EXPECT_GE(frontend.waits() - waits, 21);  // every frame is shown: 79, 75, ... -1
}

TEST_F(PeriscopeView, ComingUpEndsOneRowBelowTheUsualHorizon) {
  state.ownBoat.periscope = 1;
  const long waits = frontend.waits();
  viewComesUp(console, state);
  EXPECT_EQ(state.screenState.horizonRow, 80);
  // Counting waits shows that the rise is played frame by frame and not drawn in one go.
  EXPECT_GE(frontend.waits() - waits, 81);
  // The next redraw, by the step, stands the ships on row 80.
  drawPeriscopeView(console, state);
  // The horizon row itself still has the sky's colour, and the sea begins one row below it.
  EXPECT_EQ(pixel(5, 80), 1);
  EXPECT_EQ(pixel(5, 81), 2);
  // A mast of 20 pixels standing on row 80 has its top at row 60.
  EXPECT_EQ(pixel(40, 60), 3);
}

}  // namespace
}  // namespace vurn
