// The screen dispatcher every screen hands its keys to, and the exit question.
#pragma once

#include "state/game.h"

namespace vurn {

// Leaves for the screen of `key` ("R", "C", "L", "Q", Tab, Escape then "S"), runs the radio
// room for "M", steadies the boat for "5", ends the program on Escape then "Y"; returns
// for any other key.
void dispatchKey(Game& game);
// The same without the "R" test, for the radar, where "R" means something else.
void dispatchKeySkippingR(Game& game);

// Asks "Are you sure you want to exit" until a key arrives, which replaces `key`. "Y" ends
// the program, "S" leaves for the cover screen; otherwise returns.
void askExit(Game& game);

// Every way out of the game: the 640 x 200 screen, then the end.
[[noreturn]] void endProgram(Game& game);

}  // namespace vurn
