// One step of game time, phase by phase in the order the game runs them; a later phase
// sees what the earlier ones did.
#include "sim/simulation_step.h"

#include <cmath>
#include <string>

#include "console/numbers.h"
#include "pictures/periscope_view.h"
#include "sim/attacks.h"
#include "sim/boat_supplies.h"
#include "sim/damage_alarm.h"
#include "sim/outcomes.h"
#include "sim/own_boat.h"
#include "sim/ship_movement.h"
#include "sim/ship_survey.h"
#include "sim/torpedoes.h"

namespace vurn {

namespace {

bool controlRoomShown(const GameState& state) { return state.screenState.inView == 0; }

// The run-speed option paces the game: runSpeed x 1000 empty loop turns a step.
void runSpeedPause(Game& game) {
  const float runSpeed = game.state.settings.runSpeed;
  if (runSpeed > 0) game.console.pauseTurns(runSpeed * runSpeedTurns);
}

// The island's shoals; the boat is told aground when it first touches them and afloat when
// a step no longer finds it touching.
void touchShoals(Game& game) {
  const bool touching = touchIsland(game.state);
  if (touching == game.aground) return;
  game.aground = touching;
  const std::string island = "island of quadrant " + std::to_string(cint(game.state.mission.quadrant));
  report(game, touching ? EventKind::aground : EventKind::afloat, (touching ? "on the " : "off the ") + island);
}

void testHull(Game& game) {
  // The draw is made on every step, whatever the depth.
  const float draw = game.console.rnd();
  if (hullGivesWay(game.state, draw)) lossSequence(game, LossCause::crushed);
}

// A change of 5 or more in the scene signature redraws the view, when the bridge or the
// raised periscope is above water.
void viewCheck(Game& game) {
  GameState& state = game.state;
  auto& screen = state.screenState;
  const float signature = state.shipTable.sceneSum[8];
  if (!(std::fabs(screen.sceneStamp - signature) >= 5)) return;
  screen.sceneStamp = signature;
  const auto& boat = state.ownBoat;
  if (boat.depth < 21 || (boat.depth < 46 && boat.periscope == 1)) {
    drawPeriscopeView(game.console, state);
  }
}

}  // namespace

void simulationStep(Game& game) {
  GameState& state = game.state;
  if (torpedoesRunning(state)) runTorpedoes(game);  // 1
  runSpeedPause(game);                              // 2
  soundDamageAlarm(game);                           // 3
  changeDepth(state);                               // 4
  followQuadrant(state);                            // 5
  setTurnRate(state);                               // 6
  moveBoat(state);                                  // 7
  touchShoals(game);                                // 8
  surveyShips(game);                                // 9
  testHull(game);                                   // 10
  checkContact(game);                               // 11
  approachTender(game);                             // 12
  drainBattery(state);                              // 13
  burnFuel(state);                                  // 14
  chargeBattery(state);                             // 15
  if (breathe(state)) runOutOfAir(game);            // 16
  if (!controlRoomShown(state)) {
    coastInView(state);                             // 17
    turnInView(state);                              // 18
  }
  const float convoyTally = moveShips(game);        // 19
  checkConvoy(game, convoyTally);                   // 20
  if (controlRoomShown(state)) viewCheck(game);     // 21
  ++game.steps;
}

}  // namespace vurn
