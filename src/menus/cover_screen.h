// The cover screen: a still page that passes for a spreadsheet, shown from the exit question.
#pragma once

#include "state/game.h"

namespace vurn {

// Shows the page with ninety-five new numbers and asks "Do you want to exit ? (Y/N)".
// "Y" ends the program; any other key goes back to the control room with the game exactly
// as it was left. No step runs meanwhile; the key traps stay as they are.
[[noreturn]] void coverScreen(Game& game);

}  // namespace vurn
