// The letter commands of the control room: engines, periscope training and the torpedo
// doors.
#pragma once

#include <string>

#include "state/game.h"

namespace vurn {

enum class Training { forward, port, aft, starboard };

// Sets the periscope's bearing, side and the two windows of its field of view.
void trainPeriscope(ScreenState& screen, Training training);

// Carries out "D", "E", "F", "P", "A", "S" or "T"; any other key does nothing here.
void applyLetterCommand(Game& game, const std::string& key);

}  // namespace vurn
