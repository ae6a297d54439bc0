// The speaker's queue: entries laid end to end on the console clock while the program runs on.
#pragma once

#include <deque>

#include "console/frontend.h"
#include "console/music.h"

namespace vurn {

// One clock tick of the machine's timer, in milliseconds (18.2065 ticks a second).
constexpr double tickMs = 1000.0 / 18.2065;

class Speaker {
 public:
  // Entries that may wait besides the one sounding; one more has to wait for room.
  static constexpr int capacity = 32;

  explicit Speaker(Frontend& frontend) : frontend_(frontend) {}

  // When `count` more entries fit: nowMs if they fit at once, else the time at which
  // enough waiting entries have started.
  double roomAt(double nowMs, int count = 1);
  // Appends a tone of `hz` (0: a silent entry) after everything queued, or at nowMs
  // when the speaker is idle, and sends it to the front end.
  void queue(double nowMs, double hz, double durationMs);
  // Stops the sound at nowMs and drops every entry not yet sounded.
  void silence(double nowMs);
  // When the last queued entry ends (nowMs or earlier when the speaker is idle).
  double endMs() const { return endMs_; }

  // Tempo, octave, length and articulation carry over from one music string to the next.
  MusicState music;

 private:
  void dropFinished(double nowMs);

  Frontend& frontend_;
  std::deque<double> starts_;  // start times of the entries not yet finished
  double endMs_ = 0;
};

}  // namespace vurn
