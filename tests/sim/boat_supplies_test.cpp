// Battery, fuel, charging and air per step.
#include "sim/boat_supplies.h"

#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace vurn {
namespace {

using test::openSea;

// Runs the per-step supply rules on a bare game state, with no console or frontend, and compares
// the numbers left behind. A table drives one step of battery drain, fuel burning and charging in
// sequence, because each phase sees the engine mode the one before it left. Breathing is tested
// apart, first at its limits and then over a whole dive.
struct SupplyCase {
  const char* name;
  float engineMode, speed, battery, fuel;
  float batteryRoom, fuelTanks;  // damage(3), damage(4)
  float expectBattery, expectFuel, expectEngineMode;
  bool stops;  // the engines stop and the order is cancelled
};

void PrintTo(const SupplyCase& c, std::ostream* os) {
  *os << (c.engineMode == 2 ? "diesel" : c.engineMode == 1 ? "electric" : "engines stopped") << ", speed "
      << c.speed << ", battery " << c.battery << ", fuel " << c.fuel;
  if (c.batteryRoom) *os << ", battery room damaged";
  if (c.fuelTanks) *os << ", fuel tanks damaged";
}

class Supplies : public ::testing::TestWithParam<SupplyCase> {};

// One step of the three supply phases, in their order.
TEST_P(Supplies, OneStepOfBatteryFuelAndCharging) {
  const SupplyCase c = GetParam();
  GameState state = openSea();
  // The order here is engine mode, ordered speed, fuel, battery, whereas SupplyCase lists battery
  // before fuel.
  state.propulsion = {c.engineMode, 8, c.fuel, c.battery};
  state.ownBoat.speed = c.speed;
  state.compartments.damage[3] = c.batteryRoom;
  state.compartments.damage[4] = c.fuelTanks;
  // Burning must come before charging: in fuelRunsOutNoCharge the 4 units left cannot cover the 5
  // needed, the engines stop, and the battery stays at 500.
  drainBattery(state);
  burnFuel(state);
  chargeBattery(state);
  EXPECT_FLOAT_EQ(state.propulsion.battery, c.expectBattery);
  EXPECT_FLOAT_EQ(state.propulsion.fuel, c.expectFuel);
  EXPECT_EQ(state.propulsion.engineMode, c.expectEngineMode);
  EXPECT_EQ(state.propulsion.orderedSpeed, c.stops ? 0 : 8);
}

// The electric draws fit speed squared over 50: 2 at speed 10 and 0.02 at -1, with a damaged
// battery room adding a quarter, 2.5 for 2. Diesel burns a quarter of the speed either way, 5 at
// 20 and 0.5 at -2, and leaking tanks double it. Charging adds 2 to the battery for 3 more fuel,
// so 999 may end at 1001.
INSTANTIATE_TEST_SUITE_P(
    Cases, Supplies,
    ::testing::Values(
        SupplyCase{"electricAtTen", 1, 10, 500, 100, 0, 0, 498, 100, 1, false},
        SupplyCase{"electricDamagedRoom", 1, 10, 500, 100, 1, 0, 497.5f, 100, 1, false},
        SupplyCase{"electricStopped", 1, 0, 500, 100, 0, 0, 500, 100, 1, false},
        SupplyCase{"electricStillCoastingAtEleven", 1, 11, 500, 100, 0, 0, 500, 100, 1, false},
        SupplyCase{"electricAsternDraws", 1, -1, 500, 100, 0, 0, 499.98f, 100, 1, false},
        SupplyCase{"batteryRunsOut", 1, 10, 1.5f, 100, 0, 0, 0, 100, 0, true},
        SupplyCase{"dieselFullBattery", 2, 20, 1000, 1000, 0, 0, 1000, 995, 2, false},
        SupplyCase{"dieselCharges", 2, 20, 999, 1000, 0, 0, 1001, 992, 2, false},
        SupplyCase{"dieselAstern", 2, -2, 1000, 1000, 0, 0, 1000, 999.5f, 2, false},
        SupplyCase{"dieselLeakingTanks", 2, 20, 1000, 1000, 0, 1, 1000, 990, 2, false},
        SupplyCase{"fuelRunsOutNoCharge", 2, 20, 500, 4, 0, 0, 500, 0, 0, true},
        SupplyCase{"stoppedEnginesUseNothing", 0, 5, 500, 100, 1, 1, 500, 100, 0, false}),
    [](const auto& info) { return info.param.name; });

TEST(Air, FallsAQuarterAStepBelowTwentyFeet) {
  struct Case {
    float depth, oxygen, expect;
    bool outOfAir;
  };
  // Air runs out below 110, not at it: 110.25 falls to exactly 110 and passes, 110.2 falls to
  // 109.95 and does not. The last case shows that the limit holds on the surface too, where no air
  // is used.
  for (const Case c : {Case{20, 1426, 1426, false}, Case{21, 1426, 1425.75f, false},
                       Case{21, 110.25f, 110, false}, Case{21, 110.2f, 109.95f, true},
                       Case{0, 109, 109, true}}) {
    GameState state = openSea();
    state.ownBoat.depth = c.depth;
    state.ownBoat.oxygen = c.oxygen;
    EXPECT_EQ(breathe(state), c.outOfAir) << c.depth << " " << c.oxygen;
    EXPECT_FLOAT_EQ(state.ownBoat.oxygen, c.expect);
  }
}

TEST(Air, StartingReserveLastsFiveThousandTwoHundredSixtyFourStepsDown) {
  GameState state = openSea();
  state.ownBoat.depth = 100;
  // Starts at 1 to count the final call, which ends the loop without adding to it. From 1426 down
  // to 110 is 1316, or 5264 quarters, and the next step goes below.
  int steps = 1;
  while (!breathe(state)) ++steps;
  EXPECT_EQ(steps, 5264 + 1);
}

}  // namespace
}  // namespace vurn
