// Reading the program's settings from the environment and the configuration file.
#include "programs/program_settings.h"

#include <cstdlib>

#include "state/game_state.h"

namespace vurn {

std::string chartPasswordSetting(const std::optional<std::string>& fileWord) {
  // An empty word would open the relocation to a bare Return; it counts as not set.
  const char* word = std::getenv("VURN_CHART_PASSWORD");
  if (word != nullptr && *word != '\0') return word;
  if (fileWord && !fileWord->empty()) return *fileWord;
  return shippedChartPassword;
}

void applyProgramSettings(GameState& state, const VurnOptions& options) {
  state.chartPassword = chartPasswordSetting(options.chartPassword);
}

}  // namespace vurn
