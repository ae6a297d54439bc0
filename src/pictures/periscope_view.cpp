// The view window: the sky and sea at the horizon row, the reticle of the raised periscope by
// day, and the silhouettes of the ships in the trained field of view.
#include "pictures/periscope_view.h"

#include <string>

#include "console/console.h"
#include "console/numbers.h"
#include "state/compartments.h"
#include "state/game_state.h"

namespace vurn {

namespace {

bool inFieldOfView(const ScreenState& screen, float relBearing) {
  // The first window includes its low edge; every other edge is open.
  return (relBearing >= screen.fovLow1 && relBearing < screen.fovHigh1) ||
         (relBearing > screen.fovLow2 && relBearing < screen.fovHigh2);
}

void drawShip(Console& console, const GameState& state, int s) {
  const auto& ships = state.shipTable;
  const int type = cint(ships.shipType[s]);
  const int aspect = cint(ships.shipAspect[s]);
  MacroRefs refs;
  refs.numbers["SCALE"] = ships.shipScale[s];
  refs.strings["SHIP"] = state.tables.silhouette.at(type).at(aspect);
  // Setting the start point in the sky colour leaves it invisible on the horizon.
  console.pset(cint(ships.shipScreenX[s]), cint(state.screenState.horizonRow),
               cint(state.settings.timeOfDay));
  console.draw("S=SCALE;XSHIP;", refs, "OB " + std::to_string(type) + ", aspect " + std::to_string(aspect));
}

void drawShips(Console& console, const GameState& state) {
  const auto& ships = state.shipTable;
  const auto& screen = state.screenState;
  for (int i = 1; i <= cint(ships.sightCount); ++i) {
    const int s = cint(ships.sightList.at(i));
    if (inFieldOfView(screen, ships.shipRelBearing.at(s)) && ships.shipScale.at(s) >= 0.5f) {
      drawShip(console, state, s);
    }
    // quirk: under water the window is flooded again after each ship, so
    // nothing shows above the water line.
    if (screen.horizonRow <= 1) console.boxFill(0, 0, 319, 97, 2);
  }
}

}  // namespace

void drawPeriscopeView(Console& console, const GameState& state) {
  const auto& screen = state.screenState;
  const float raised = state.ownBoat.periscope;
  if (state.compartments.damage[Compartment::periscopes] == 1 && raised == 1) {
    console.boxFill(1, 1, 318, 96, 0);
    console.box(0, 0, 319, 97, 3);
    return;
  }
  const int horizon = cint(screen.horizonRow);
  console.boxFill(0, 0, 319, horizon, cint(state.settings.timeOfDay));
  console.boxFill(0, horizon + 1, 319, 97, 2);
  if (raised == 1 && screen.horizonRow > 75 && state.settings.timeOfDay == 1) {
    console.put(115, 63, state.sprites.reticleBar, PutAction::Pset);
    console.put(157, 20, state.sprites.reticleMast, PutAction::Pset);
  }
  drawShips(console, state);
}

void viewGoesUnder(Console& console, GameState& state) {
  float& horizon = state.screenState.horizonRow;
  for (horizon = 79; horizon >= -1; horizon -= 4) {
    drawPeriscopeView(console, state);
    console.frame();
  }
}

void viewComesUp(Console& console, GameState& state) {
  float& horizon = state.screenState.horizonRow;
  for (horizon = -1; horizon <= 79; horizon += 1) {
    drawPeriscopeView(console, state);
    console.frame();
  }
}

}  // namespace vurn
