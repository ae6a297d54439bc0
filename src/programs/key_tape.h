// --record and --replay around a run's front end: the recording's start put into the run's
// options, and the front end wrapped to write or hand back the keys.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "console/frontend.h"
#include "console/recording.h"
#include "launch/options.h"

namespace vurn {

class KeyTape {
 public:
  // --replay: reads the recording and sets `options` and `clock` ("MM-DD-YYYY HH:MM:SS") to
  // its seed, pace and clock, with its captain's log in a scratch file, so the player's own
  // log is never touched. --record: opens the file and writes how the run starts, the
  // captain's log as settleLog placed it among them.
  // Throws ConsoleError naming a file that cannot be read or written.
  KeyTape(VurnOptions& options, std::string& clock);
  ~KeyTape();
  KeyTape(const KeyTape&) = delete;
  KeyTape& operator=(const KeyTape&) = delete;

  // The front end the console should use: `inner` itself, or `inner` recording or replaying.
  // `steps` gives the simulation steps done, written beside each key.
  Frontend& wrap(Frontend& inner, std::function<std::uint64_t()> steps);

  bool replaying() const { return replay_.has_value(); }

 private:
  std::optional<Recording> replay_;
  std::string scratchFolder_;
  std::ofstream file_;
  std::unique_ptr<Frontend> wrapper_;
};

}  // namespace vurn
