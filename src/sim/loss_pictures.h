// The pictures of a lost boat: the water flooding a view from the bottom, or the periscope
// glass cracking over the control room while the water rises, both to a falling sweep.
#pragma once

namespace vurn {

class Console;
struct GameState;

// The falling sweep of the sinking boat: CINT(SQR(f)) Hz for f = 1400, 1700 ... 32000,
// 0.05 ticks each, then silence.
void sinkingSweep(Console& console, const GameState& state);

// Over a view: red water fills the screen from the bottom, three rows at a time.
void floodView(Console& console, const GameState& state);

// Over the control room: two cracks in the glass, then the water rises row by row while
// more cracks run and the frame breaks.
void crackGlassAndFlood(Console& console, const GameState& state);

}  // namespace vurn
