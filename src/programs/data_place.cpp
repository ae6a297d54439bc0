// Finding the data folder beside the program, and the installed game's own captain's log.
#include "programs/data_place.h"

#include <cstdlib>
#include <filesystem>

#include "console/console.h"

namespace vurn {

namespace {

namespace fs = std::filesystem;

// Fills in the data folder when the options leave it out, working from the folder of the running
// executable as Linux's /proc/self/exe gives it, or from the current folder when that link can't
// be read. Only the installed data folder leads on to a log in the player's own folder.
fs::path programFolder() {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path(error) : program.parent_path();
}

fs::path playerDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored and HOME is used instead.
  if (data != nullptr && *data == '/') return fs::path(data) / "vurn";
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') throw ConsoleError("neither XDG_DATA_HOME nor HOME says where the captain's log goes");
  return fs::path(home) / ".local/share/vurn";
}

// The player's log, copied from the delivered one the first time.
std::string playerLog(const fs::path& delivered) {
  const fs::path folder = playerDataFolder();
  const fs::path log = folder / "LOG1";
  std::error_code error;
  // An existing log is returned before anything is copied, so what the player has written survives
  // later starts.
  if (fs::exists(log, error)) return log.string();
  fs::create_directories(folder, error);
  if (error) throw ConsoleError("cannot make the folder \"" + folder.string() + "\": " + error.message());
  if (fs::exists(delivered)) {
    fs::copy_file(delivered, log, error);
    if (error) throw ConsoleError("cannot copy the captain's log to \"" + log.string() + "\": " + error.message());
  }
  return log.string();
}

}  // namespace

void placeDataFiles(VurnOptions& options) {
  if (!options.dataFolder.empty()) return;
  const fs::path beside = programFolder() / "data";
  const fs::path installed = (programFolder() / VURN_DATA_FROM_BIN).lexically_normal();
  std::error_code error;
  // With neither folder present the choice still falls on "data" beside the program.
  if (fs::is_directory(beside, error) || !fs::is_directory(installed, error)) {
    options.dataFolder = beside.string();
    return;
  }
  options.dataFolder = installed.string();
  // A log named in the options is kept, and nothing is copied.
  if (options.logFile.empty()) options.logFile = playerLog(installed / "LOG1");
}

}  // namespace vurn
