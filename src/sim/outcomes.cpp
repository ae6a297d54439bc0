// The ends of missions and of the game.
#include "sim/outcomes.h"

#include <string>

#include "console/numbers.h"
#include "logbook/log_file.h"
#include "state/game.h"
#include "state/kept_whole.h"
#include "state/ship_classes.h"
#include "sim/loss_pictures.h"

namespace vurn {

namespace {

// The view window goes black for a mission's message; it stays until the view is redrawn.
void blackOutView(Console& console) { console.boxFill(10, 10, 309, 60, 0); }

}  // namespace

bool contactMade(const GameState& state) {
  const Mission& mission = state.mission;
  return state.shipTable.shipRange[ShipSlot::island] < mission.islandRadiusX + contactReach &&
         state.settings.timeOfDay == mission.contactTimeOfDay &&
         mission.quadrant == mission.contactQuadrant && state.ownBoat.speed == 0;
}

void checkContact(Game& game) {
  if (!contactMade(game.state)) return;
  Console& console = game.console;
  blackOutView(console);
  console.printLine(3, 14, "CONTACT MADE");
  console.pauseTurns(25000);
  console.printLine(4, 12, "MISSION COMPLETED");
  console.pauseTurns(10000);
  KeptWhole whole(game);
  // Told once the contact is made for good: messages cut short make it again next step.
  const std::string where = "at the island of quadrant " + std::to_string(cint(game.state.mission.quadrant));
  // quirk: the contact's quadrant becomes 1, so stopping at the island of quadrant 1 at
  // the right time of day makes the contact again and counts another mission.
  game.state.mission.contactQuadrant = 1;
  countMission(game);
  report(game, EventKind::contactMade, where);
  report(game, EventKind::missionCompleted, "a contact mission");
}

void checkConvoy(Game& game, float convoyTally) {
  Mission& mission = game.state.mission;
  if (!(convoyTally < 0 && mission.missionDone == 0)) return;
  Console& console = game.console;
  blackOutView(console);
  console.printLine(4, 10, "YOU HAVE SUCCESSFULLY ");
  console.printLine(6, 9, "COMPLETED YOUR MISSION");
  console.pauseTurns(19000);
  KeptWhole whole(game);
  mission.missionDone = 1;
  countMission(game);
  report(game, EventKind::convoySunk, counted(convoyShipCount(mission.convoyLastShip), "ship"));
  report(game, EventKind::missionCompleted, "a convoy mission");
}

void lossSequence(Game& game, LossCause cause) {
  KeptWhole whole(game);
  Console& console = game.console;
  const GameState& state = game.state;
  report(game, EventKind::boatLost, lossCauseText(cause));
  // No key may take the game away from a lost boat: the radar's key would leave the
  // sinking for a boat that sails on.
  console.keyTrap(0, TrapState::Off);
  game.screen = ScreenId::loss;
  console.sound(37, 0);
  console.sound(800, 9 * state.settings.soundOn);
  if (state.screenState.inView == 1) {
    floodView(console, state);
  } else {
    crackGlassAndFlood(console, state);
  }
  gameOver(game);
}

void runOutOfAir(Game& game) {
  KeptWhole whole(game);
  Console& console = game.console;
  report(game, EventKind::boatLost, lossCauseText(LossCause::outOfAir));
  console.keyTrap(0, TrapState::Off);
  game.screen = ScreenId::loss;
  console.printLine(4, 13, " No more oxygen ");
  console.pauseTurns(19000);
  gameOver(game);
}

void gameOver(Game& game) {
  Console& console = game.console;
  console.keyTrap(0, TrapState::Off);
  // The log is lost with the boat: every ship and the count of missions.
  LogFile log(console);
  clearLog(game, log);
  console.locate(5, 1);
  console.cls();
  for (int i = 0; i < 20; ++i) console.inkey();
  // The one way out of a game that is over: the play-again question, or, in a game without
  // that question, the end of the program.
  leaveFor(ScreenId::playAgain);
}

}  // namespace vurn
