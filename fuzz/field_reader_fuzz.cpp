// Fuzz target: the field reader under the course and map-points loaders, on any file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "console/console.h"
#include "console/headless.h"
#include "world/mission_data.h"
#include "state/game.h"
#include "state/game_state.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, in memory where the machine has one, for the data files.
const fs::path& folder() {
  static const fs::path path = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path p = base / ("vurn-fuzz-fields-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
  }();
  return path;
}

void write(const fs::path& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}

}  // namespace

// Input: the contents of a data file, read once as the course of mission 1 and once as the
// map points.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  write(folder() / "COUR  1", data, size);
  write(folder() / "M P", data, size);
  vurn::HeadlessFrontend frontend;
  vurn::Console console(frontend);
  console.setDataFolder(folder().string());
  vurn::GameState state;
  vurn::Game game{console, state};
  try {
    vurn::loadCourse(game, "1");
  } catch (const vurn::ConsoleError&) {
    // A short or malformed file is reported by name; that is the expected way out.
  }
  try {
    vurn::loadQuadrantTable(game);
  } catch (const vurn::ConsoleError&) {
  }
  return 0;
}
