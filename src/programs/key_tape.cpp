// Setting a run up to record its keys or to replay a recording.
#include "programs/key_tape.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "console/console.h"
#include "console/replay.h"

namespace vurn {

namespace {

namespace fs = std::filesystem;

// Prepares a run for recording or replaying in two steps: the constructor brings the options and
// clock in line with the recording, or writes the run's start to a new one, and wrap() later puts
// the matching front end around the real one. The wrapper is owned here, so the tape must outlive
// the console that uses it.
std::string readWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace

KeyTape::KeyTape(VurnOptions& options, std::string& clock) {
  if (!options.replay.empty()) {
    replay_ = readRecording(options.replay);
    options.seed = replay_->seed;
    options.passMs = static_cast<int>(replay_->passMs);
    clock = replay_->clock;
    std::error_code error;
    // The process number keeps replays running side by side out of each other's folder.
    scratchFolder_ = (fs::temp_directory_path(error) / ("vurn-replay-" + std::to_string(getpid()))).string();
    fs::create_directories(scratchFolder_, error);
    options.logFile = scratchFolder_ + "/LOG1";
    // A log that was missing or empty when recorded is stored as empty text, and the replay then
    // writes no LOG1.
    if (!replay_->log.empty()) {
      std::ofstream log(options.logFile, std::ios::binary);
      log << replay_->log;
      if (!log) throw ConsoleError("cannot write the replay's captain's log \"" + options.logFile + "\"");
    }
  }
  if (!options.record.empty()) {
    file_.open(options.record, std::ios::binary);
    if (!file_) throw ConsoleError("cannot write the recording \"" + options.record + "\"");
    Recording start;
    start.version = vurnVersion();
    start.seed = options.seed;
    start.clock = clock;
    start.passMs = options.passMs;
    start.log = readWhole(options.logFile);  // as it stands before the run
    writeRecordingHeader(file_, start);
    file_.flush();
  }
}

KeyTape::~KeyTape() {
  wrapper_.reset();  // the recording's last line is written before the file closes
  if (!scratchFolder_.empty()) {
    // Errors are dropped here, as a destructor must not throw.
    std::error_code error;
    fs::remove_all(scratchFolder_, error);
  }
}

Frontend& KeyTape::wrap(Frontend& inner, std::function<std::uint64_t()> steps) {
  if (replay_) {
    wrapper_ = std::make_unique<ReplayFrontend>(inner, *replay_);
  } else if (file_.is_open()) {
    wrapper_ = std::make_unique<RecordingFrontend>(inner, file_, std::move(steps));
  } else {
    return inner;
  }
  return *wrapper_;
}

}  // namespace vurn
