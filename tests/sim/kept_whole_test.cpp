// F6 pressed in the middle of work that changes the state or the captain's log in several
// steps: the work is finished first, and the radar comes after it (or never, for a lost boat).
#include <gtest/gtest.h>

#include "logbook/log_file.h"
#include "state/kept_whole.h"
#include "sim/attacks.h"
#include "sim/outcomes.h"
#include "sim/torpedo_hit.h"
#include "sim/torpedoes.h"
#include "sim_fixture.h"

namespace vurn {
namespace {

using test::placeShip;
using test::SimGame;

constexpr KeyEvent f6{0, 64};

class KeptWholeTest : public ::testing::Test {
 protected:
  KeptWholeTest() {
    sim.console.screenMode(ScreenMode::Graphics320);
    sim.console.onKey(radarTrap, [] { throw LeaveFor{ScreenId::radar}; });
    sim.console.keyTrap(radarTrap, TrapState::On);
  }
  // F6 reaches the console at the first wait at which `when` holds, with `keys` after it.
  void pressF6When(std::function<bool()> when, std::string keys = "") {
    sim.frontend.onWait = [this, when, keys, pressed = false]() mutable {
      if (pressed || !when()) return;
      pressed = true;
      sim.frontend.pressKey(f6);
      for (char c : keys) sim.frontend.pressKey({c, 0});
    };
  }
  // F6 is remembered by a statement that waits, and handled at the next console statement.
  void pressF6Remembered() {
    sim.frontend.onWait = [this, pressed = false]() mutable {
      if (!pressed) sim.frontend.pressKey(f6);
      pressed = true;
    };
    sim.console.play("T255L64O6C");
  }
  // The screen the next console statement leaves for, if any.
  std::optional<ScreenId> leftForNext() {
    try {
      sim.console.inkey();
    } catch (const LeaveFor& leave) {
      return leave.screen;
    }
    return std::nullopt;
  }

  SimGame sim;
  GameState& state = sim.state;
};

TEST_F(KeptWholeTest, TheFullLogsQuestionIsAnsweredAndTheSinkingLoggedBeforeTheRadar) {
  {
    LogFile log(sim.console);
    for (int r = 1; r <= sinkingRing; ++r) {
      LogRecord entry = log.read(r);
      entry.setSunkFlag(1);
      log.write(r, entry);
    }
    LogRecord missions = log.read(missionsRecord);
    missions.setMissionsCompleted(3);
    log.write(missionsRecord, missions);
  }
  state.screenState.inView = 1;  // on the radar: the hit is not seen and the traps stay on
  placeShip(state, 3, 4, 7000, 5800);
  pressF6When([this] { return sim.frontend.waiting(); }, "N\r");
  torpedoHit(sim.game, 1, 3);
  EXPECT_EQ(state.logState.reviewMode, 0);
  EXPECT_EQ(leftForNext(), ScreenId::radar);
  LogFile log(sim.console);
  int sunk = 0;
  for (int r = 1; r <= lastShipRecord; ++r) sunk += log.read(r).sunkFlag();
  EXPECT_EQ(sunk, 1) << "the log cleared, then given the sinking";
  EXPECT_EQ(log.read(missionsRecord).missionsCompleted(), 3);
}

TEST_F(KeptWholeTest, TheSubtenderFinishesReloadingAndRepairingBeforeTheRadar) {
  state.propulsion.fuel = 18000;
  state.armament.torpedoes = 10;
  state.compartments.damage[4] = 1;
  pressF6When([this] { return state.armament.torpedoes > 12; });
  replenish(sim.game);
  EXPECT_EQ(state.armament.torpedoes, 24);
  EXPECT_EQ(state.compartments.damage[4], 0);
  EXPECT_EQ(state.shipTable.shipSpeed[2], 6);
  EXPECT_EQ(leftForNext(), ScreenId::radar);
}

TEST_F(KeptWholeTest, ATorpedoIsFiredWholeBeforeTheRadar) {
  state.armament.doorsOpen = 1;
  state.armament.torpedoes = 24;
  pressF6Remembered();
  fireTorpedo(sim.game);
  EXPECT_EQ(state.armament.lastTube, 1);
  EXPECT_EQ(state.armament.torpedoes, 23);
  EXPECT_EQ(state.armament.torpSpeed[1], torpedoSpeed);
  EXPECT_EQ(leftForNext(), ScreenId::radar);
}

TEST_F(KeptWholeTest, ALostBoatIsLostWhateverKeyWasPressed) {
  for (auto lose : {+[](Game& g) { lossSequence(g, LossCause::crushed); }, +[](Game& g) { runOutOfAir(g); }}) {
    sim.console.keyTrap(radarTrap, TrapState::On);
    pressF6Remembered();
    try {
      lose(sim.game);
      ADD_FAILURE() << "returned";
    } catch (const LeaveFor& leave) {
      EXPECT_EQ(leave.screen, ScreenId::playAgain);
    }
    EXPECT_EQ(leftForNext(), std::nullopt);
  }
}

}  // namespace
}  // namespace vurn
