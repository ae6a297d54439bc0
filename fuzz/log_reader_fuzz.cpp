// Fuzz target: the captain's log read from any file contents: the check before play, the log
// screen, the missions count, a sinking's search for a free record, and the clearing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "console/console.h"
#include "console/headless.h"
#include "logbook/log_file.h"
#include "logbook/log_screen.h"
#include "state/game.h"
#include "state/game_state.h"
#include "state/screens.h"
#include "sim/sinking_record.h"

namespace {

namespace fs = std::filesystem;

// A log file of this process's own, in memory where the machine has one.
const fs::path& logPath() {
  static const fs::path path = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("vurn-fuzz-LOG1-" + std::to_string(::getpid()));
  }();
  return path;
}

void write(const fs::path& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}

// Runs one operation; a file fault or a screen left for is an expected way out.
void attempt(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const vurn::ConsoleError&) {
  } catch (const vurn::LeaveFor&) {
  }
}

}  // namespace

// Input: the bytes of "LOG1". A full log's review question is answered "N".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  write(logPath(), data, size);
  vurn::HeadlessFrontend frontend;
  frontend.onWait = [&frontend] {
    frontend.pressKey({'N', 0});
    frontend.pressKey({13, 0});
  };
  vurn::Console console(frontend);
  console.setFilePath("LOG1", logPath().string());
  console.screenMode(vurn::ScreenMode::Graphics320);
  vurn::GameState state;
  vurn::Game game{console, state};
  game.seed = 1;
  attempt([&] { vurn::checkLog(console); });
  attempt([&] { vurn::drawLog(game); });
  attempt([&] { vurn::countMission(game); });
  attempt([&] {
    state.shipTable.shipType[3] = 4;
    vurn::recordSinking(game, 3);
  });
  attempt([&] {
    vurn::LogFile log(console);
    vurn::clearLog(game, log);
  });
  return 0;
}
