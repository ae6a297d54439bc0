// The control room's lamps, engine window, arrows, readouts and tubes, each placed or printed
// on its own so a pass touches only what changed.
#include <cmath>

#include "console/console.h"
#include "console/numbers.h"
#include "state/game_state.h"
#include "pictures/panel_elements.h"

namespace vurn {

void placeLamp(Console& console, const GameState& state, LampSpot lamp, bool lit) {
  const auto& sprites = state.sprites;
  console.put(lamp.x, lamp.y, lit ? sprites.lampOn : sprites.lampOff, PutAction::Pset);
}

void placeEngineWindow(Console& console, const GameState& state) {
  const auto& sprites = state.sprites;
  switch (cint(state.propulsion.engineMode)) {
    case 2:
      console.put(engineWindowX, engineWindowY, sprites.dieselSprite, PutAction::Pset);
      break;
    case 1:
      console.put(engineWindowX, engineWindowY, sprites.elecSprite, PutAction::Preset);
      break;
    default:
      console.put(engineWindowX, engineWindowY, sprites.offSprite, PutAction::Preset);
      break;
  }
}

void placeScopeArrow(Console& console, const GameState& state) {
  const auto& sprites = state.sprites;
  // The side arrows sit one pixel further left; each covers the others' pixels.
  switch (static_cast<int>(floorOf(state.screenState.scopeBearing))) {
    case 1: console.put(279, 184, sprites.scopeArrowP, PutAction::Pset); break;
    case 3: console.put(280, 184, sprites.scopeArrowA, PutAction::Pset); break;
    case 4: console.put(279, 184, sprites.scopeArrowS, PutAction::Pset); break;
    default: console.put(280, 184, sprites.scopeArrowF, PutAction::Pset); break;
  }
}

int oxygenArrowY(float oxygen) { return 174 - cint(oxygen * 0.043f); }

void placeOxygenArrow(Console& console, const GameState& state) {
  // The sprite's blank rows above and below wipe the arrow's last place as it moves a pixel.
  console.put(oxygenArrowX, oxygenArrowY(state.ownBoat.oxygen), state.sprites.oxygenArrow,
              PutAction::Pset);
}

void printFuel(Console& console, const GameState& state) {
  console.locate(14, 32);
  console.printUsing("####", static_cast<float>(cint(state.propulsion.fuel / fuelPerGaugeUnit)));
}

void printBattery(Console& console, const GameState& state) {
  console.locate(16, 32);
  console.printUsing("####", state.propulsion.battery);
}

void printTorpedoes(Console& console, const GameState& state) {
  console.locate(22, 30);
  console.printUsing("##", state.armament.torpedoes);
}

void placeTube(Console& console, const GameState& state, int tube, PutAction action) {
  console.put(tubeBaseX + 10 * tube, tubeY, state.sprites.tubeSprite, action);
}

}  // namespace vurn
