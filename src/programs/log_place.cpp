// Where the player's captain's log lives, and its first copy from the delivered one.
#include "programs/log_place.h"

#include <cstdlib>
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
  // The copy is the player's to write, whatever the delivered file's mode (0444 in some
  // installs).
  if (!error) fs::permissions(part, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
  if (!error) fs::rename(part, to, error);
  if (error) {
    std::error_code ignored;
    fs::remove(part, ignored);
    throw ConsoleError("LOG1: cannot copy the captain's log from " + delivered.string() + " to " + to.string() +
                       ": " + error.message());
  }
}

// True when `a` and `b` name one file: the same path once resolved, or one file reached by
// two names (a link).
bool sameFile(const fs::path& a, const fs::path& b) {
  std::error_code errorA, errorB, errorBoth;
  const fs::path resolvedA = fs::weakly_canonical(a, errorA);
  const fs::path resolvedB = fs::weakly_canonical(b, errorB);
  if (!errorA && !errorB && resolvedA == resolvedB) return true;
  return fs::equivalent(a, b, errorBoth) && !errorBoth;
}

// A headless run's scratch log: OUT/LOG1, made afresh from the delivered log. It may replace
// an earlier run's scratch log, never the delivered log or the player's.
std::string placeScratchLog(const VurnOptions& options, const char* xdgDataHome, const char* home) {
  const fs::path scratch = fs::path(options.outFolder) / "LOG1";
  const fs::path delivered = fs::path(options.dataFolder) / "LOG1";
  const std::string players = userDataFolder(xdgDataHome, home);
  const char* whose = sameFile(scratch, delivered)                                  ? "the delivered captain's log"
                      : !players.empty() && sameFile(scratch, fs::path(players) / "LOG1") ? "the player's captain's log"
                                                                                    : nullptr;
  if (whose != nullptr) {
    throw ConsoleError("LOG1: the output folder holds " + std::string(whose) + " (" + scratch.string() +
                       "), which a headless run would replace with its scratch copy; give --out DIR or --log FILE");
  }
  std::error_code error;
  fs::remove(scratch, error);
  copyDeliveredLog(options, scratch);
  return scratch.string();
}

}  // namespace

std::string userDataFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) return (fs::path(xdgDataHome) / "vurn").string();
  if (home != nullptr && *home != '\0') return (fs::path(home) / ".local" / "share" / "vurn").string();
  return "";
}

std::string placeLog(const VurnOptions& options, const char* xdgDataHome, const char* home) {
  if (!options.logFile.empty()) return options.logFile;
  if (options.headless) return placeScratchLog(options, xdgDataHome, home);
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

void settleLog(VurnOptions& options) {
  if (!options.replay.empty()) return;
  options.logFile = placeLog(options, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace vurn
