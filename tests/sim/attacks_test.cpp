// The escorts' attacks with their reach shrinking with depth, the ping, and the
// replenishment alongside the subtender.
#include "sim/attacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sim_fixture.h"

namespace vurn {
namespace {

using test::placeShip;
using test::SimGame;

// Places ships at measured distances from the boat, runs an escort's attack or the approach to the
// subtender, and checks the damage, supplies, ship speed and sounds that result. Distances come
// from positions, so the tests place a ship, call measureRanges and only then act. The boat lies
// at y 5500, which makes a ship at 5500 + range exactly that far off. Damage is judged by counting
// compartments 1 to 8 with a value above zero, so repeated hits on one compartment count once.
int damagedCompartments(const GameState& state) {
  int n = 0;
  for (int k = 1; k <= 8; ++k) n += state.compartments.damage[k] > 0;
  return n;
}

struct ReachCase {
  const char* name;
  float depth, range;
  bool canHit;
};

class EscortReach : public ::testing::TestWithParam<ReachCase> {};

// Fifty attacks at difficulty 9 (a chance of 0.37 each) miss every time only when the
// boat is out of reach.
TEST_P(EscortReach, ShrinksWithDepth) {
  const ReachCase& c = GetParam();
  SimGame sim;
  sim.state.settings.difficulty = 9;
  sim.state.ownBoat.depth = c.depth;
  placeShip(sim.state, 7, 8, 7000, 5500 + c.range);
  test::measureRanges(sim.state);
  // At 0.37 a hit, fifty misses in a row have a chance of 0.63 to the 50th, about one in ten
  // billion, so a false failure is not a practical concern.
  for (int i = 0; i < 50; ++i) escortAttack(sim.game, 7);
  EXPECT_EQ(damagedCompartments(sim.state) > 0, c.canHit);
}

// The cases fit a reach of 240 less 1.5 for each unit of depth: 240 - 150 = 90 at depth 100, and
// 240 - 240 = 0 at depth 160, where even a range of 1 is too far. Each limit above zero is tested
// one unit to either side.
INSTANTIATE_TEST_SUITE_P(
    Attacks, EscortReach,
    ::testing::Values(ReachCase{"surfaceWithin240", 0, 239, true}, ReachCase{"surfaceBeyond240", 0, 241, false},
                      ReachCase{"at100Within90", 100, 89, true}, ReachCase{"at100Beyond90", 100, 91, false},
                      ReachCase{"at160Touching", 160, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Attacks, AHitIsHeardInThreeTonesAndThePingEveryThirdSecond) {
  SimGame sim;
  sim.state.settings.difficulty = 30;  // every attack within reach hits
  // Second 3 is divisible by three, so a ping is due; the second is also what lastPingSecond must
  // hold afterwards.
  sim.console.setClock("06-01-1943", "12:00:03");
  placeShip(sim.state, 7, 8, 7000, 5600);
  test::measureRanges(sim.state);
  escortAttack(sim.game, 7);
  escortAttack(sim.game, 7);
  EXPECT_GT(damagedCompartments(sim.state), 0);
  const std::string& log = sim.frontend.soundLog();
  // The leading space keeps 80 from matching the end of a longer number, and the newline does the
  // same for the duration.
  EXPECT_NE(log.find(" 80 110\n"), std::string::npos) << log;   // 2 ticks
  EXPECT_NE(log.find(" 100 439\n"), std::string::npos) << log;  // 8 ticks, 439.6 ms
  EXPECT_EQ(sim.state.mission.lastPingSecond, 3);
}

TEST(Attacks, WithSoundOffTheDamageIsDealtSilently) {
  SimGame sim;
  sim.state.settings.difficulty = 30;
  sim.state.settings.soundOn = 0;
  // The same second as in the test with sound, so the missing ping is due to the sound setting and
  // not to the clock.
  sim.console.setClock("06-01-1943", "12:00:03");
  placeShip(sim.state, 7, 8, 7000, 5600);
  test::measureRanges(sim.state);
  escortAttack(sim.game, 7);
  EXPECT_EQ(damagedCompartments(sim.state), 1);
  EXPECT_EQ(sim.state.mission.lastPingSecond, 0) << "no ping";
  EXPECT_EQ(sim.frontend.soundLog().find(" 80 "), std::string::npos);
}

struct ParallelCase {
  float heading, tenderCourse;
  bool parallel;
};

// Angles are in radians and 22 degrees is about 0.384. Headings 6.2 and 0.1 differ by 6.1, but
// across the zero direction by only 6.2832 - 6.1 = 0.183, so they are parallel; 0.5 and 0.1 differ
// by 0.4, just too much. An opposite course, 3.2 against 0.1, does not count as parallel.
TEST(Tender, ParallelWithin22DegreesEvenAcrossEast) {
  for (const ParallelCase c : {ParallelCase{6.2f, 0.1f, true}, ParallelCase{0.1f, 6.2f, true},
                               ParallelCase{0.3f, 0.1f, true}, ParallelCase{0.5f, 0.1f, false},
                               ParallelCase{3.2f, 0.1f, false}, ParallelCase{5.8f, 0.1f, false}}) {
    GameState state = test::openSea();
    state.ownBoat.heading = c.heading;
    state.shipTable.shipCourse[2] = c.tenderCourse;
    EXPECT_EQ(parallelToTender(state), c.parallel) << c.heading << " against " << c.tenderCourse;
  }
}

struct TenderCase {
  const char* name;
  float range, depth, heading;
  // The speed expected after the approach; the tender starts at 8 in each case.
  float tenderSpeed;
  bool replenished;
};

class Alongside : public ::testing::TestWithParam<TenderCase> {};

// The boat with the fuel gauge at 200, 10 torpedoes and three damaged compartments comes
// up to the subtender, which steers north.
TEST_P(Alongside, SlowsTheTenderAndReplenishesOnlyCloseParallelAndSurfaced) {
  const TenderCase& c = GetParam();
  SimGame sim;
  sim.console.screenMode(ScreenMode::Graphics320);
  GameState& state = sim.state;
  state.settings.difficulty = 2;
  state.propulsion.fuel = 18000;
  state.armament.torpedoes = 10;
  state.compartments.damage[1] = state.compartments.damage[4] = state.compartments.damage[8] = 1;
  // Kept in step with the three compartments set above, since a replenishment must bring both the
  // damage and this count to zero.
  state.screenState.damageCount = 3;
  state.ownBoat.depth = c.depth;
  state.ownBoat.heading = c.heading;
  placeShip(state, 2, 3, 7000, 5500 + c.range, 1.5708f, 8);
  test::measureRanges(state);
  approachTender(sim.game);
  EXPECT_EQ(state.shipTable.shipSpeed[2], c.tenderSpeed);
  if (c.replenished) {
    // The gauge shows fuel divided by 90, so 18000 reads 200 and a full 400 is 36000.
    EXPECT_NEAR(state.propulsion.fuel / 90, 400, 0.1);
    EXPECT_EQ(state.armament.torpedoes, 24);
    EXPECT_EQ(damagedCompartments(state), 0);
    EXPECT_EQ(state.screenState.damageCount, 0);
  } else {
    EXPECT_EQ(state.propulsion.fuel, 18000);
    EXPECT_EQ(state.armament.torpedoes, 10);
    EXPECT_EQ(damagedCompartments(state), 3);
  }
}

// In at140 the expected 8 is difficulty 2 + 6, while in at900 and at140Submerged it equals the
// starting speed. The heading of at140Across is 1.07 radians off the tender's course: the tender
// slows to 2, yet nothing is handed over.
INSTANTIATE_TEST_SUITE_P(
    Tender, Alongside,
    ::testing::Values(TenderCase{"at140", 140, 0, 1.5708f, 8, true},  // under way again at difficulty + 6
                      TenderCase{"at200", 200, 0, 1.5708f, 2, false},
                      TenderCase{"at600", 600, 0, 1.5708f, 4, false},
                      TenderCase{"at900", 900, 0, 1.5708f, 8, false},
                      TenderCase{"at140Submerged", 140, 2, 1.5708f, 8, false},
                      TenderCase{"at140Across", 140, 0, 0.5f, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tender, TheGaugeCountsUpOnThePanelTickingAtEveryTen) {
  SimGame sim;
  sim.console.screenMode(ScreenMode::Graphics320);
  sim.state.propulsion.fuel = 35000;  // gauge 388.9
  // Already at the full count, so fuel is the supply left to fill.
  sim.state.armament.torpedoes = 24;
  placeShip(sim.state, 2, 3, 7000, 5600, 1.5708f, 8);
  test::measureRanges(sim.state);
  approachTender(sim.game);
  const std::string& log = sim.frontend.soundLog();
  const long ticks = std::count(log.begin(), log.end(), '\n') - 3;  // two 1200 Hz tones, silence
  EXPECT_GE(ticks, 10) << "the ten ticks of 390 and the first of 400" << log;
  EXPECT_LE(ticks, 16) << log;
  EXPECT_NEAR(sim.state.propulsion.fuel, 36000, 10);
}

}  // namespace
}  // namespace vurn
