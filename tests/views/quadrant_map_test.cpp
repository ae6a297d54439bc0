// The quadrant map: positions inside the quadrant projected to pixels, the island with its
// shoals, the ships by difficulty, and the map following the boat into the next quadrant.
#include <gtest/gtest.h>

#include "console/numbers.h"
#include "view_fixture.h"
#include "views/quadrant_map.h"
#include "pictures/quadrant_picture.h"

namespace vurn {
namespace {

class QuadrantMap : public ViewFixture {
 protected:
  void moveBoatTo(float x, float y) {
    state.ownBoat.boatX = x;
    state.ownBoat.boatY = y;
    refreshQuadrant(state);
    state.mission.quadX = static_cast<float>(roundedMod(x, 5000));
    state.mission.quadY = static_cast<float>(roundedMod(y, 5000));
  }
};

struct CornerCase {
  float u, v;
  int x, y;
};

class MapCorners : public QuadrantMap, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(MapCorners, PutTheBoatAtTheEdgesOfTheScreen) {
  const auto [u, v, x, y] = GetParam();
  drawQuadrantFrame(console, 0);
  state.mission.quadX = u;
  state.mission.quadY = v;
  plotBoatOnMap(console, state);
  EXPECT_EQ(pixel(x, y), 1);
  EXPECT_EQ(countAll(1), 1);
}

INSTANTIATE_TEST_SUITE_P(Corners, MapCorners,
                         ::testing::Values(CornerCase{0, 0, 0, 199}, CornerCase{4999, 4999, 319, 0},
                                           CornerCase{2500, 2500, 160, 100}));

class MapDifficulty : public QuadrantMap, public ::testing::WithParamInterface<std::pair<float, bool>> {};

TEST_P(MapDifficulty, ShowsTheShipsInTheQuadrantUpToFive) {
  const auto [difficulty, shown] = GetParam();
  state.settings.difficulty = difficulty;
  moveBoatTo(7000, 5500);
  auto& ships = state.shipTable;
  ships.shipX[2] = 6000, ships.shipY[2] = 6000;   // the subtender, in quadrant 7
  ships.shipX[3] = 7500, ships.shipY[3] = 7500;   // in quadrant 7
  ships.shipX[4] = 10500, ships.shipY[4] = 5500;  // in quadrant 8
  drawQuadrantFrame(console, 0);
  plotShipsOnMap(console, state);
  EXPECT_EQ(pixel(64, 159), shown ? 1 : 0);
  EXPECT_EQ(pixel(160, 100), shown ? 2 : 0);
  EXPECT_EQ(countAll(2), shown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, MapDifficulty, ::testing::Values(std::pair{5.0f, true}, std::pair{6.0f, false}));

TEST_F(QuadrantMap, AQuadrantWithoutAnIslandShowsOnlyTheFrameAndTicks) {
  moveBoatTo(7000, 5500);
  drawQuadrantFrame(console, 0);
  const auto frameOnly = console.screen().pixels();
  EXPECT_FALSE(drawQuadrantIsland(console, state));
  EXPECT_EQ(console.screen().pixels(), frameOnly);
  EXPECT_EQ(countAll(3), 2 * 320 + 2 * 198 + 16 * 5);  // frame and 16 ticks of 5 more pixels
}

TEST_F(QuadrantMap, AnIslandIsFilledGreenInsideItsCoastAndRingedByFortyRedShoals) {
  moveBoatTo(20000, 3000);  // quadrant 5: centre (22920, 2280), half-axes 1200 x 1400
  ASSERT_EQ(state.mission.quadrant, 5);
  drawQuadrantFrame(console, 0);
  ASSERT_TRUE(drawQuadrantIsland(console, state));
  const int cx = cint(2920 * 0.0638f), cy = cint(199 - 2280 * 0.0398f);
  EXPECT_EQ(pixel(cx, cy), 1);
  EXPECT_EQ(pixel(cint(1200 * 0.064f + 2920 * 0.0638f), cy), 2);  // the ring's east end, i = 40
  EXPECT_EQ(countAll(2), 40);
}

TEST_F(QuadrantMap, TheExtraFigureIsDrawnInQuadrantFiveOnly) {
  moveBoatTo(20000, 3000);
  drawQuadrantFrame(console, 0);
  drawQuadrantIsland(console, state);
  const auto inFive = console.screen().pixels();
  state.mission.quadrant = 6;  // the same island elsewhere
  drawQuadrantFrame(console, 0);
  drawQuadrantIsland(console, state);
  EXPECT_NE(console.screen().pixels(), inFive);
}

TEST_F(QuadrantMap, CrossingFromQuadrantSevenIntoEightDrawsTheMapAfresh) {
  moveBoatTo(9985, 5500);
  state.ownBoat.heading = 0;  // east
  state.ownBoat.speed = 10;
  state.propulsion.orderedSpeed = 10;
  // The step looks the quadrant up before it moves the boat: from 9985 to 9995, to 10005,
  // and only the third step finds it in quadrant 8.
  EXPECT_EQ(run(showQuadrantMap, 5).leftFor, ScreenId::quadrantMap);
  EXPECT_EQ(game.steps, 3u);
  EXPECT_EQ(state.mission.quadrant, 8);
  EXPECT_EQ(pixel(318, 179), 1);  // the track in quadrant 7
  EXPECT_EQ(pixel(319, 179), 1);
  EXPECT_TRUE(run(showQuadrantMap, 1).stopped);
  EXPECT_EQ(pixel(318, 179), 0);  // gone with the old map
  EXPECT_EQ(pixel(0, 179), 1);    // the boat at the west edge of quadrant 8
}

}  // namespace
}  // namespace vurn
