// Drawing the whole control room in the order the game always drew it.
#include "pictures/control_room.h"

#include "console/console.h"
#include "console/numbers.h"
#include "pictures/dial_faces.h"
#include "state/game_state.h"
#include "pictures/panel_elements.h"

namespace vurn {

namespace {

void printCaptions(Console& console) {
  // The bottom row would scroll the screen with a line end.
  console.locate(24, 3);
  console.print("POWER           DAMAGE     SCOPE ");
  console.printLine(22, 3, "DEPTH   SPEED   HEADING      ");
  console.printLine(20, 28, "TORPEDOES   _");
}

void drawNeedles(Console& console, GameState& state) {
  drawNeedle(console, state, Needle::speed);
  drawNeedle(console, state, Needle::depth);
  storeNeedleTip(state, Needle::heading);
  const auto& screen = state.screenState;
  console.line(headingDialX, dialCentreY, cint(screen.headingNeedleX), cint(screen.headingNeedleY),
               3);
}

void printSupplyLines(Console& console, const GameState& state) {
  // The "O" ending the fuel line and the "_" ending the others belong to the oxygen gauge.
  console.printLine(14, 27, "FUEL        O");
  console.printLine(16, 27, "BATT         _");
  console.printLine(18, 27, "CHARGING     _");
  printFuel(console, state);
  printBattery(console, state);
  printTorpedoes(console, state);
}

void placeLoadedTubes(Console& console, const GameState& state) {
  const auto& armament = state.armament;
  // quirk: a tube whose torpedo is still running shows empty, and the loaded ones
  // are counted from tube 4 down.
  for (int k = 1; k <= 4; ++k) {
    if (armament.torpSpeed[k] == 0 && 4 - k < armament.torpedoes) {
      placeTube(console, state, k, PutAction::Xor);
    }
  }
}

void setHorizon(GameState& state) {
  const auto& boat = state.ownBoat;
  float& horizon = state.screenState.horizonRow;
  horizon = 79 - 4 * boat.depth;
  if (boat.depth < 46 && boat.periscope == 1) {
    horizon = 79;
  } else if (horizon < 0) {
    horizon = -1;
  }
}

void drawFlatView(Console& console, const GameState& state) {
  console.boxFill(0, 0, 319, 80, cint(state.settings.timeOfDay));
  console.boxFill(0, cint(state.screenState.horizonRow) + 1, 319, 97, 2);
}

}  // namespace

void drawControlRoom(Console& console, GameState& state) {
  console.colorGraphics(8, 1);
  state.screenState.inView = 0;
  printCaptions(console);
  placeScopeArrow(console, state);
  if (state.armament.doorsOpen == 1) placeLamp(console, state, doorsLamp, true);
  state.screenState.sceneStamp += 100;
  drawNeedles(console, state);
  placeEngineWindow(console, state);
  printSupplyLines(console, state);
  placeDialLabels(console, state);
  placeOxygenArrow(console, state);
  placeTubeNumbers(console, state);
  placeLoadedTubes(console, state);
  setHorizon(state);
  drawFlatView(console, state);
  drawDialFrames(console);
  drawDialTicks(console);
  drawPanelBoxes(console);
  drawRings(console);
}

}  // namespace vurn
