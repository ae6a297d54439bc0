// The letter commands of the control room: engines, periscope training and the torpedo
// doors.
#pragma once

#include <string>

#include "state/game.h"
#include "state/start_values.h"  // Training, trainPeriscope

namespace vurn {

// Carries out "D", "E", "F", "P", "A", "S" or "T"; any other key does nothing here.
void applyLetterCommand(Game& game, const std::string& key);

}  // namespace vurn
