// The ends of missions and of the game: the contact, the convoy, the loss and the end of
// the air, and the captain's log they count in or clear.
#include "sim/outcomes.h"

#include <gtest/gtest.h>

#include <string>

#include "logbook/log_file.h"
#include "sim/ship_movement.h"
#include "sim_fixture.h"

namespace vurn {
namespace {

using test::placeShip;
using test::SimGame;

// Brings missions and the game to their ends and checks the state, the screen and the captain's
// log afterwards. A contact or a sunk convoy must add one mission to the log, and only once
// however often the check is repeated; a lost boat or the end of the air must wipe the log and
// leave by throwing LeaveFor. The log is read back through a newly opened LogFile, so what is
// checked is what was stored.
int missionsCounted(SimGame& sim) {
  LogFile log(sim.console);
  return log.read(missionsRecord).missionsCompleted();
}

// Orders for a contact by day in quadrant 7: the boat stopped 500 units from its island.
GameState atTheIsland() {
  GameState state = test::openSea();
  state.mission.contactQuadrant = 7;
  state.mission.contactTimeOfDay = 1;
  state.ownBoat.boatX = 9000;
  state.ownBoat.boatY = 7500;
  // Comes after the boat is moved, since the range to the island depends on its position.
  test::measureRanges(state);
  return state;
}

TEST(Contact, IsMadeOnlyInTheQuadrantAtTheTimeOfDayAndStopped) {
  struct Case {
    const char* name;
    void (*set)(GameState&);
    bool made;
  };
  // Each case but the first changes one thing in a state that would make contact, so the result
  // hangs on that alone. The range must be under 600: 599.5 is enough, 600 is not. Any speed left
  // on the boat, even 0.25, prevents it.
  for (const Case& c : {Case{"as ordered", [](GameState&) {}, true},
                        Case{"by night", [](GameState& s) { s.settings.timeOfDay = 0; }, false},
                        Case{"another quadrant", [](GameState& s) { s.mission.quadrant = 8; }, false},
                        Case{"at a quarter knot", [](GameState& s) { s.ownBoat.speed = 0.25f; }, false},
                        Case{"too far out", [](GameState& s) { s.shipTable.shipRange[1] = 600; }, false},
                        Case{"just near enough", [](GameState& s) { s.shipTable.shipRange[1] = 599.5f; }, true}}) {
    GameState state = atTheIsland();
    c.set(state);
    EXPECT_EQ(contactMade(state), c.made) << c.name;
  }
}

TEST(Contact, CompletesTheMissionAndCountsIt) {
  SimGame sim(atTheIsland());
  sim.console.screenMode(ScreenMode::Graphics320);
  checkContact(sim.game);
  EXPECT_EQ(sim.state.mission.contactQuadrant, 1);
  EXPECT_EQ(missionsCounted(sim), 1);
  EXPECT_EQ(sim.console.point(12, 12), 0) << "the view window goes black";
  // The boat is still in quadrant 7, but the orders now name quadrant 1, so the same position no
  // longer counts.
  checkContact(sim.game);
  EXPECT_EQ(missionsCounted(sim), 1) << "not made again in quadrant 7";
}

// Ships 3 to 5 are the convoy; 6 to 8 sail on elsewhere.
class Convoy : public ::testing::Test {
 protected:
  Convoy() {
    sim.console.screenMode(ScreenMode::Graphics320);
    sim.state.mission.convoyLastShip = 5;
    for (int k = 3; k <= 8; ++k) placeShip(sim.state, k, 4, 20000, 1000 + 500 * k, 0, 0, 1);
  }
  // Gives a ship the position and leg by which these tests mark it as sunk.
  void sinkShip(int k) {
    auto& ships = sim.state.shipTable;
    ships.shipX[k] = 0;
    ships.shipY[k] = -2000;
    ships.shipLeg[k] = 8;
  }
  // The ships move first, and what moveShips returns is handed to the convoy check.
  void step() { checkConvoy(sim.game, moveShips(sim.game)); }
  SimGame sim;
};

TEST_F(Convoy, IsCompleteWhenShipsThreeToTheLastAreSunkWithOthersAfloat) {
  // The last ship of the convoy goes down before ship 4, so reaching the last number is not
  // enough.
  sinkShip(3);
  sinkShip(5);
  step();
  EXPECT_EQ(sim.state.mission.missionDone, 0) << "ship 4 afloat";
  sinkShip(4);
  step();
  EXPECT_EQ(sim.state.mission.missionDone, 1);
  EXPECT_EQ(missionsCounted(sim), 1);
  step();
  EXPECT_EQ(missionsCounted(sim), 1) << "reported once";
}

TEST_F(Convoy, OrdersWithoutAConvoyCompleteNothing) {
  // With 0 as the last ship the range from 3 is empty; it must not pass for a convoy wholly sunk,
  // even with all six ships down.
  sim.state.mission.convoyLastShip = 0;
  for (int k = 3; k <= 8; ++k) sinkShip(k);
  step();
  EXPECT_EQ(sim.state.mission.missionDone, 0);
}

// A loss, like the end of the air, clears the whole log and leaves for the play-again
// question with every key trap off.
TEST(GameEnds, TheLogIsLostWithTheBoat) {
  struct Case {
    const char* name;
    void (*end)(Game&);
    float inView;
  };
  for (const Case& c : {Case{"loss over the control room", [](Game& g) { lossSequence(g, LossCause::crushed); }, 0},
                        Case{"loss over a view", [](Game& g) { lossSequence(g, LossCause::crushed); }, 1},
                        Case{"out of air", [](Game& g) { runOutOfAir(g); }, 0}}) {
    SimGame sim;
    sim.console.screenMode(ScreenMode::Graphics320);
    sim.state.screenState.inView = c.inView;
    {
      LogFile log(sim.console);
      LogRecord entry = log.read(12);
      // This flag and the mission counted below give the log something to lose; otherwise the
      // zeros checked at the end would prove nothing.
      entry.setSunkFlag(1);
      log.write(12, entry);
    }
    countMission(sim.game);
    try {
      c.end(sim.game);
    } catch (const LeaveFor& leave) {
      EXPECT_EQ(leave.screen, ScreenId::playAgain) << c.name;
    }
    LogFile log(sim.console);
    EXPECT_EQ(log.read(12).sunkFlag(), 0) << c.name;
    EXPECT_EQ(log.read(missionsRecord).missionsCompleted(), 0) << c.name;
    EXPECT_EQ(sim.console.trapState(6), TrapState::Off) << c.name;
    EXPECT_EQ(sim.console.point(160, 100), 0) << c.name << ": the screen cleared";
  }
}

}  // namespace
}  // namespace vurn
