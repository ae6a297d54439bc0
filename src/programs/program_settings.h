// The program's own settings, which no menu changes and a new game keeps: where each is
// read from, and putting them into the game state.
#pragma once

#include <optional>
#include <string>

#include "launch/options.h"

namespace vurn {

struct GameState;

// The word the chart's hidden relocation asks for: VURN_CHART_PASSWORD when it is set and
// not empty, else the configuration file's word when it gives one, else the shipped word.
std::string chartPasswordSetting(const std::optional<std::string>& fileWord = std::nullopt);

// Puts every program setting into the state, once, before the first game.
void applyProgramSettings(GameState& state, const VurnOptions& options = {});

}  // namespace vurn
