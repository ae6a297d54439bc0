// Where the game's data files and the captain's log are when the options do not say.
#pragma once

#include "programs/options.h"

namespace vurn {

// Without --data: "data" beside the program in the build tree, or the installed data folder
// (share/vurn beside the bin folder). An installed game's data folder is read only, so its
// captain's log is the player's own copy ($XDG_DATA_HOME/vurn/LOG1, else
// ~/.local/share/vurn/LOG1), made from the delivered one at the first start. Throws
// ConsoleError naming the folder or file that cannot be made.
void placeDataFiles(VurnOptions& options);

}  // namespace vurn
