// The control room's whole picture, drawn from the game state each time the game comes
// back to it.
#pragma once

namespace vurn {

class Console;
struct GameState;

// Draws the panel, dials, needles, lamps, readouts, tubes and the view window's flat sky
// and sea; sets inView to 0, raises sceneStamp by 100 so the next step redraws the view,
// stores the needle tips and sets horizonRow. The caller has selected the graphics mode
// and cleared the screen. Arming the keys and running the loop are the game's, not the
// picture's.
void drawControlRoom(Console& console, GameState& state);

}  // namespace vurn
