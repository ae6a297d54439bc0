// How long the captain's log takes to read and draw with every ship of the list sunk, so
// that the list scrolls the whole screen 40 times.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "console/console.h"
#include "console/headless.h"
#include "logbook/log_file.h"
#include "logbook/log_screen.h"

namespace vurn {
namespace {

void drawFullLog(benchmark::State& run) {
  const std::string path = (std::filesystem::temp_directory_path() / "vurn-bench-LOG1").string();
  std::filesystem::copy_file(VURN_DELIVERED_LOG, path, std::filesystem::copy_options::overwrite_existing);
  HeadlessFrontend frontend;
  Console console{frontend};
  GameState state;
  Game game{console, state};
  console.setFilePath("LOG1", path);
  console.screenMode(ScreenMode::Graphics320);
  {
    LogFile log(console);
    for (int r = 1; r <= lastShipRecord; ++r) {
      LogRecord entry = log.read(r);
      entry.setSunkFlag(1);
      entry.setDateSunk("06-21-1943");
      log.write(r, entry);
    }
  }
  for (auto _ : run) benchmark::DoNotOptimize(drawLog(game));
  std::filesystem::remove(path);
}
BENCHMARK(drawFullLog)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vurn
