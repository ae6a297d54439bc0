// A recorded game: how it started (seed, clock, pace, the captain's log as it stood) and
// every key with the wait, step and console time at which it reached the program, so that
// a player's game can be sent as a file and played back exactly.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "console/frontend.h"

namespace vurn {

struct RecordedKey {
  std::uint64_t wait = 0;   // the program's wait, counted from 1, that received the key
  std::uint64_t step = 0;   // simulation steps done by then (for the reader)
  double ms = 0;            // the console clock then
  KeyEvent key;
};

struct Recording {
  std::string version;               // the program that recorded it
  std::optional<int> seed;           // none: the game seeded from the clock's seconds
  std::string clock;                 // "MM-DD-YYYY HH:MM:SS" at console time 0
  double passMs = 100;               // the pace the game ran at
  std::string log;                   // the captain's log file as it was at the start
  std::vector<RecordedKey> keys;
  // Where the run ended: inside a wait (the window closed, the script ended), or by the
  // program's own choice after its last wait. Neither when the recording was cut short.
  std::optional<RecordedKey> closedAt;
  std::optional<RecordedKey> endedAt;
};

// The recording file: a few header lines, then one line a key ("key WAIT STEP MS CHAR SCAN").
void writeRecordingHeader(std::ostream& out, const Recording& recording);
std::string recordedKeyLine(const RecordedKey& key);
// "closed WAIT STEP MS" or "ended WAIT STEP MS".
std::string recordedMomentLine(const char* word, const RecordedKey& moment);
// Throws ConsoleError naming `path` and the line at fault.
Recording readRecording(const std::string& path);

}  // namespace vurn
