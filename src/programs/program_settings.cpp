// Reading the program's settings from the environment.
#include "programs/program_settings.h"

#include <cstdlib>

#include "shell/game_state.h"

namespace vurn {

std::string chartPasswordSetting() {
  // An empty word would open the relocation to a bare Return; it counts as not set.
  const char* word = std::getenv("VURN_CHART_PASSWORD");
  if (word == nullptr || *word == '\0') return shippedChartPassword;
  return word;
}

void applyProgramSettings(GameState& state) { state.chartPassword = chartPasswordSetting(); }

}  // namespace vurn
