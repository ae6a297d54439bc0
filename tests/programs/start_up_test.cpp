// A new game as the player first sees it: the start values for any seed, the seed taken from
// the clock, and the control room drawn before the first pass.
#include <gtest/gtest.h>

#include "scripted_game.h"

namespace vurn {
namespace {

class StartValues : public ::testing::TestWithParam<int> {};

TEST_P(StartValues, PutTheBoatInQuadrantSevenReadyToSail) {
  ScriptedGame run(GetParam());
  ASSERT_EQ(run.run("quit\n"), 0) << run.errors();
  const GameState& s = run.state();
  EXPECT_GE(s.ownBoat.boatX, 5000);
  EXPECT_LE(s.ownBoat.boatX, 9861);
  EXPECT_GE(s.ownBoat.boatY, 5000);
  EXPECT_LE(s.ownBoat.boatY, 6060);
  EXPECT_EQ(s.mission.quadrant, 7);
  EXPECT_EQ(s.shipTable.shipType[1], 1);  // the island of quadrant 7
  EXPECT_EQ(s.shipTable.shipX[1], s.tables.quadrantTable[7][1]);
  EXPECT_EQ(displayedCourse(s.ownBoat.heading), 4);
  EXPECT_EQ(cint(s.propulsion.fuel / 90), 400);
  EXPECT_EQ(s.propulsion.battery, 1000);
  EXPECT_EQ(s.propulsion.engineMode, 2);
  EXPECT_EQ(s.ownBoat.oxygen, 1426);
  EXPECT_EQ(s.ownBoat.periscope, -1);
  EXPECT_EQ(s.armament.torpedoes, 24);
  EXPECT_EQ(s.settings.soundOn, 1);
  EXPECT_EQ(s.settings.timeOfDay, 1);
  EXPECT_EQ(s.screenState.fovLow1, -0.1f);
  EXPECT_EQ(s.screenState.fovHigh2, 6.3f);
  EXPECT_EQ(s.screenState.horizonRow, 79);
  EXPECT_EQ(s.screenState.sceneStamp, 100);  // so the first step draws the view
  EXPECT_EQ(s.screenState.inView, 0);
  EXPECT_EQ(s.mission.missionDone, 0);
  EXPECT_GT(s.shipTable.shipType[3], 0);  // a mission's ships are loaded
  EXPECT_FALSE(s.tables.silhouette[4][0].empty());
  EXPECT_EQ(run.game().screen, ScreenId::controlRoom);
  EXPECT_EQ(run.game().passes, 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StartValues, ::testing::Values(0, 1, 17, 42, 59, 12345));

TEST(StartUp, SeedsFromTheClocksSecondsWithoutASeed) {
  ScriptedGame byClock(std::nullopt, "03-14-1944 09:26:37");
  ScriptedGame bySeed(37);
  ASSERT_EQ(byClock.run("quit\n"), 0) << byClock.errors();
  ASSERT_EQ(bySeed.run("quit\n"), 0) << bySeed.errors();
  EXPECT_EQ(byClock.state().ownBoat.boatX, bySeed.state().ownBoat.boatX);
  EXPECT_EQ(byClock.state().ownBoat.boatY, bySeed.state().ownBoat.boatY);
  EXPECT_EQ(byClock.state().shipTable.shipX[3], bySeed.state().shipTable.shipX[3]);
}

TEST(StartUp, DifferentSeedsPlaceTheBoatDifferently) {
  ScriptedGame a(3), b(4);
  ASSERT_EQ(a.run("quit\n"), 0);
  ASSERT_EQ(b.run("quit\n"), 0);
  EXPECT_NE(a.state().ownBoat.boatX, b.state().ownBoat.boatX);
}

}  // namespace
}  // namespace vurn
