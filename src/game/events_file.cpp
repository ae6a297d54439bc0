// Writing the game's events to a file as they happen.
#include "game/events_file.h"

#include <cerrno>
#include <cstring>

namespace vurn {

namespace {

// Names the file and, where the system told it, why it cannot be written.
void checkWritten(const std::ofstream& file, const std::string& path) {
  if (file) return;
  const std::string why = errno != 0 ? std::string(": ") + std::strerror(errno) : "";
  throw ConsoleError("cannot write the events file \"" + path + "\"" + why);
}

}  // namespace

std::string eventLine(std::uint64_t steps, const std::string& time, const GameEvent& event) {
  std::string line = std::to_string(steps) + " " + time + " " + eventKindName(event.kind);
  if (!event.details.empty()) line += " " + event.details;
  return line;
}

EventsFile::EventsFile(Game& game, const std::string& path)
    : game_(game), path_(path), file_(path, std::ios::binary | std::ios::trunc) {
  checkWritten(file_, path_);
}

void EventsFile::gameEvent(const GameEvent& event) {
  // The clock is read without a key-trap point: listening must not let a key in.
  file_ << eventLine(game_.steps, game_.console.peekTimeString(), event) << '\n' << std::flush;
  checkWritten(file_, path_);
}

}  // namespace vurn
