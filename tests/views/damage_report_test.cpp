// The damage report: each damaged compartment lit in the list and highlighted in the
// picture, the speaker silenced, time standing still, and its one key.
#include <gtest/gtest.h>

#include "view_fixture.h"
#include "pictures/damage_picture.h"
#include "views/damage_report.h"

namespace vurn {
namespace {

// Tests the damage report in two ways: drawDamageReport called directly with chosen damage, then
// showDamageReport run with keys. The drawing tests set state.compartments.damage first and probe
// single pixels for the lamps and the boat. The view runs no steps, so its runs use a step count
// of 0 and press their keys at the first wait.
class DamageReport : public ViewFixture {
 protected:
  // One pixel inside the lamp decides: a lit lamp is filled with colour 2 there, while an unlit
  // one is only a ring and leaves the point another colour.
  bool lampLit(int k) const {
    const LampPlace lamp = compartmentLamp(k);
    return pixel(lamp.x + 6, lamp.y + 6) == 2;
  }
  int magentaInPicture() const { return count(0, 0, 319, 99, 2); }
};

// Where each compartment's magenta shows in the picture: the start of its highlight, or a
// point of its fills.
struct Compartment {
  int k;
  int x, y;
};

void PrintTo(const Compartment& c, std::ostream* os) { *os << "compartment " << c.k; }

class EachCompartment : public DamageReport, public ::testing::WithParamInterface<Compartment> {};

TEST_P(EachCompartment, DamagedAloneLightsItsLampAndItsPartOfTheBoat) {
  const Compartment& c = GetParam();
  state.compartments.damage[c.k] = 1;
  drawDamageReport(console, state);
  // All eight lamps are compared, so a lamp lit for the wrong compartment fails as surely as one
  // left dark.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(lampLit(k), k == c.k) << "lamp " << k;
  EXPECT_EQ(pixel(c.x, c.y), 2);
}

INSTANTIATE_TEST_SUITE_P(Compartments, EachCompartment,
                         ::testing::Values(Compartment{1, 175, 56}, Compartment{2, 7, 56}, Compartment{3, 79, 63},
                                           Compartment{4, 210, 51}, Compartment{5, 261, 64},
                                           Compartment{6, 124, 30}, Compartment{7, 100, 48},
                                           Compartment{8, 124, 43}));

TEST_F(DamageReport, WithNothingDamagedTheBoatIsCyanAndEveryLampARing) {
  drawDamageReport(console, state);
  for (int k = 1; k <= 8; ++k) EXPECT_FALSE(lampLit(k)) << k;
  EXPECT_EQ(countAll(2), 0);
  EXPECT_GT(count(0, 0, 319, 99, 1), 500);  // hull and outline
}

TEST_F(DamageReport, WithEverythingDamagedEveryLampIsLitAndTheBoatShowsAllTen) {
  state.compartments.damage.fill(1);
  drawDamageReport(console, state);
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(lampLit(k)) << k;
  // The eight points of the single cases and two more, (130, 32) and (124, 40).
  constexpr int magenta[][2] = {{175, 56}, {7, 56},   {79, 63},  {210, 51}, {261, 64},
                                 {100, 48}, {124, 30}, {130, 32}, {124, 40}, {124, 43}};
  for (const auto& at : magenta) EXPECT_EQ(pixel(at[0], at[1]), 2) << at[0] << "," << at[1];
  EXPECT_GT(magentaInPicture(), 500);
}

TEST_F(DamageReport, SilencesTheSpeakerAndStopsTime) {
  // Gives the view a sound to silence; the log must then hold an entry ending in 37 and 0.
  console.sound(900, 50);
  state.ownBoat.speed = 5;
  EXPECT_TRUE(run(showDamageReport, 0).stopped);
  EXPECT_NE(frontend.soundLog().find(" 37 0\n"), std::string::npos) << frontend.soundLog();
  EXPECT_EQ(game.steps, 0u);
  EXPECT_EQ(state.screenState.inView, 1);
  EXPECT_TRUE(frontend.waiting());
  for (int trap : {2, 4, 8}) EXPECT_EQ(console.trapState(trap), TrapState::Off) << trap;
  EXPECT_EQ(console.trapState(6), TrapState::On);
}

TEST_F(DamageReport, AnUnknownKeyOrFiveGoesBackToTheControlRoom) {
  // The key goes in at the first wait and a second wait would stop the run, so returned() shows
  // that this key alone closed the report.
  EXPECT_TRUE(run(showDamageReport, 0, {{0, key('X')}}).returned());
  EXPECT_EQ(state.screenState.inView, 0);
  state.ownBoat.rudder = 0.005f;
  // Here "5" centres the rudder and also closes the view, while the chart and the radar stay open
  // after it.
  EXPECT_TRUE(run(showDamageReport, 0, {{0, key('5')}}).returned());
  EXPECT_EQ(state.ownBoat.rudder, 0);
  EXPECT_EQ(game.steps, 0u);
}

TEST_F(DamageReport, KeysOfOtherScreensLeaveForThem) {
  // "R" leaves for the report itself, so it is opened afresh rather than kept running.
  EXPECT_EQ(run(showDamageReport, 0, {{0, key('R')}}).leftFor, ScreenId::damageReport);
  EXPECT_EQ(run(showDamageReport, 0, {{0, key('C')}}).leftFor, ScreenId::chart);
  EXPECT_EQ(run(showDamageReport, 0, {{0, keyF6}}).leftFor, ScreenId::radar);
}

}  // namespace
}  // namespace vurn
