// The fixed lines and labels of the control-room panel: frames, dial rims and ticks, label
// digits, boxes and lamp rings.
#pragma once

namespace vurn {

class Console;
struct GameState;

// The dial-label digits and the oxygen gauge's 2, 1 and 0, placed by exclusive-or.
void placeDialLabels(Console& console, const GameState& state);
// The numbers 1..4 of the tubes, exclusive-or.
void placeTubeNumbers(Console& console, const GameState& state);
// The dial frame, the torpedo frame, and each dial's hub and rim.
void drawDialFrames(Console& console);
// The short colour-1 ticks round the rims, clear of the labels.
void drawDialTicks(Console& console);
// The panel frame, the oxygen gauge, the count and tube boxes, the engine window, the
// tube dividers.
void drawPanelBoxes(Console& console);
// The lamp and scope rings and the fuel and battery readout boxes.
void drawRings(Console& console);

}  // namespace vurn
