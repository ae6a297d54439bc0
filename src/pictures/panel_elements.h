// The control room's single elements, redrawn one at a time while the game runs: needles,
// lamps, the engine window, the scope and oxygen arrows, readouts and tubes.
#pragma once

#include "console/sprite.h"
#include "state/panel_layout.h"

namespace vurn {

class Console;
struct GameState;

enum class Needle { depth, speed, heading };

// Computes the needle's tip from depth, speed or heading and stores it in the state.
void storeNeedleTip(GameState& state, Needle needle);
// Draws the needle in the background colour to its stored tip and repairs the label digits
// it may have crossed.
void eraseNeedle(Console& console, const GameState& state, Needle needle);
// Stores the tip for the present value, draws the needle and its hub.
void drawNeedle(Console& console, GameState& state, Needle needle);
// Erase, then draw for the present value: the dial is never redrawn whole.
void redrawNeedle(Console& console, GameState& state, Needle needle);

// lampOn or lampOff, copied over whatever the lamp showed.
void placeLamp(Console& console, const GameState& state, LampSpot lamp, bool lit);
// DIESEL, ELEC or OFF for the present engine mode.
void placeEngineWindow(Console& console, const GameState& state);
// The arrow of the present periscope training in the scope indicator.
void placeScopeArrow(Console& console, const GameState& state);
// The arrow beside the oxygen gauge at the height of the present reserve.
void placeOxygenArrow(Console& console, const GameState& state);
int oxygenArrowY(float oxygen);

void printFuel(Console& console, const GameState& state);
void printBattery(Console& console, const GameState& state);
void printTorpedoes(Console& console, const GameState& state);

// Tube k (1..4): exclusive-or when it is emptied by a shot or shown loaded on a fresh
// panel, or when it is reloaded.
void placeTube(Console& console, const GameState& state, int tube, PutAction action);

}  // namespace vurn
