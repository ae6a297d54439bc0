// The events file of a headless run: each event of the game on a line of its own.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "state/game.h"

namespace vurn {

// One event as the file writes it, without the line's end: "STEP HH:MM:SS kind details",
// STEP the simulation steps completed and the time of day as the console's clock gives it.
std::string eventLine(std::uint64_t steps, const std::string& time, const GameEvent& event);

// Writes every event it hears to the file at `path`, one a line, flushed as it happens so
// that a run that fails still leaves the events before the fault. Reads the game's steps
// and clock and changes nothing. A file it cannot write throws ConsoleError naming it.
class EventsFile : public EventSink {
 public:
  EventsFile(Game& game, const std::string& path);
  void gameEvent(const GameEvent& event) override;

 private:
  Game& game_;
  std::string path_;
  std::ofstream file_;
};

}  // namespace vurn
