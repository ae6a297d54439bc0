// Where the player's captain's log lives, and its first copy from the delivered one.
#include "programs/log_place.h"

#include <filesystem>

#include "console/console.h"

namespace vurn {

namespace fs = std::filesystem;

namespace {

// Copies the delivered log to `to`; without a delivered log the game creates an empty one
// when it first opens it. The copy is made beside `to` and renamed into place only when
// whole, so a full disk never leaves a half-copied log that a later game would take.
void copyDeliveredLog(const VurnOptions& options, const fs::path& to) {
  const fs::path delivered = fs::path(options.dataFolder) / "LOG1";
  std::error_code error;
  if (!fs::exists(delivered, error)) return;
  const fs::path part = fs::path(to).concat(".part");
  fs::create_directories(to.parent_path(), error);
  if (!error) fs::copy_file(delivered, part, fs::copy_options::overwrite_existing, error);
  if (!error) fs::rename(part, to, error);
  if (error) {
    std::error_code ignored;
    fs::remove(part, ignored);
    throw ConsoleError("LOG1: cannot copy the captain's log from " + delivered.string() + " to " + to.string() +
                       ": " + error.message());
  }
}

}  // namespace

std::string userDataFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) return (fs::path(xdgDataHome) / "vurn").string();
  if (home != nullptr && *home != '\0') return (fs::path(home) / ".local" / "share" / "vurn").string();
  return "";
}

std::string placeLog(const VurnOptions& options, const char* xdgDataHome, const char* home) {
  if (!options.logFile.empty()) return options.logFile;
  if (options.headless) {
    const fs::path scratch = fs::path(options.outFolder) / "LOG1";
    std::error_code error;
    fs::remove(scratch, error);
    copyDeliveredLog(options, scratch);
    return scratch.string();
  }
  const std::string folder = userDataFolder(xdgDataHome, home);
  if (folder.empty()) {
    throw ConsoleError("LOG1: no folder for the captain's log (neither XDG_DATA_HOME nor HOME is set); "
                       "give one with --log FILE");
  }
  const fs::path log = fs::path(folder) / "LOG1";
  std::error_code error;
  if (!fs::exists(log, error)) copyDeliveredLog(options, log);
  return log.string();
}

}  // namespace vurn
