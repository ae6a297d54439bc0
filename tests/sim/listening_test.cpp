// Listening to the game's events changes nothing: the same busy stretch of a patrol, heard
// and unheard, sounds, draws and draws random numbers alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "state/screens.h"
#include "sim/simulation_step.h"
#include "sim/torpedoes.h"
#include "sim_fixture.h"

namespace vurn {
namespace {

using test::placeShip;
using test::SimGame;

struct HeardEvents : EventSink {
  std::vector<std::string> heard;
  void gameEvent(const GameEvent& event) override { heard.push_back(eventKindName(event.kind)); }
};

// What a stretch of play leaves behind that a listener could disturb.
struct Trace {
  std::string sounds;
  std::vector<std::uint8_t> pixels;
  double nowMs;
  float nextDraw;
  bool operator==(const Trace&) const = default;
};

// A destroyer at difficulty 9 hunting on a course that runs it into the boat, a freighter
// lying ahead and a torpedo on its way to it, for up to 40 steps or until the boat is lost.
Trace playOut(EventSink* listener) {
  SimGame sim;
  sim.game.events = listener;
  sim.console.screenMode(ScreenMode::Graphics320);
  GameState& state = sim.state;
  state.settings.difficulty = 9;
  state.mission.alertTimer = 1;
  placeShip(state, 4, 8, 7300, 5510, 3.1416f);
  placeShip(state, 3, 4, 7000, 5600, 0, 0, 8);
  state.compartments.damage[7] = state.compartments.damage[8] = 1;
  state.armament.torpedoes = 24;
  state.armament.doorsOpen = 1;
  fireTorpedo(sim.game);
  try {
    for (int i = 0; i < 40; ++i) simulationStep(sim.game);
  } catch (const LeaveFor&) {
    // The boat was lost.
  }
  const float nextDraw = sim.console.rnd();
  return Trace{sim.frontend.soundLog(), sim.console.screen().pixels(), sim.frontend.nowMs(), nextDraw};
}

TEST(Listening, ChangesNothingInTheGame) {
  HeardEvents events;
  const Trace heard = playOut(&events);
  // Fired, hit, the destroyer's hits and the collision.
  EXPECT_GE(events.heard.size(), 4u) << "the stretch tells something";
  EXPECT_TRUE(heard == playOut(nullptr));
}

}  // namespace
}  // namespace vurn
