// The headless front end: a virtual clock, scripted keys and a log of every tone, all repeatable.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "console/frontend.h"

namespace vurn {

class HeadlessFrontend : public Frontend {
 public:
  // Called at every wait before the clock moves on: a script driver presses keys, takes
  // screenshots or ends the run (by throwing ProgramEnd) from here.
  std::function<void()> onWait;
  // Whether tones are written to the sound log; a run of days without a listener (the
  // soak) turns it off, so that memory does not grow with every tone.
  bool keepSoundLog = true;

  double nowMs() override { return now_; }
  // Delivers the keys pressed so far, then jumps the clock to untilMs, or returns at
  // once without moving it when keys were delivered and returnOnKey is set.
  void waitUntil(double untilMs, const Screen& screen, KeySink& keys, bool returnOnKey) override;
  void tone(double startMs, double hz, double durationMs) override;
  void silence(double atMs) override;
  void waitingForKey(bool waiting) override { waiting_ = waiting; }
  // Starts nothing: keeps the command line it would run and ends the run with status 0.
  void handOver(const std::string& path, const std::vector<std::string>& args) override;

  // Queues a key for the program; it arrives at the next wait.
  void pressKey(KeyEvent key) { keys_.push_back(key); }
  // Whether the program last said it was waiting for a key.
  bool waiting() const { return waiting_; }
  // One line a tone, "TIME FREQUENCY DURATION" in whole milliseconds and hertz; silent
  // entries have frequency 0; stopping the speaker is "TIME 37 0".
  const std::string& soundLog() const { return soundLog_; }
  // The screen of the latest wait (nothing before the first).
  const Screen* screen() const { return screen_; }
  // Waits so far, for a driver that wants to know the program is still moving.
  long waits() const { return waits_; }
  // The command line of the program hand-over, empty while none was asked for.
  const std::string& handedOverTo() const { return handedOverTo_; }

 private:
  void logLine(double timeMs, double hz, double durationMs);

  double now_ = 0;
  bool waiting_ = false;
  long waits_ = 0;
  const Screen* screen_ = nullptr;
  std::deque<KeyEvent> keys_;
  std::string soundLog_;
  std::string handedOverTo_;
};

}  // namespace vurn
