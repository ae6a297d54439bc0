// Front ends that wrap another: one records every key reaching the program, the other
// plays a recording's keys back at the same waits, in a window or headless.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

#include "console/frontend.h"
#include "console/recording.h"

namespace vurn {

// Passes everything to `inner` and writes one line to `out` for each key the program
// receives, and one at the end: "closed" when the run ended inside a wait (the window closed,
// the script ended), "ended" when the program ended by itself.
class RecordingFrontend : public Frontend {
 public:
  RecordingFrontend(Frontend& inner, std::ostream& out, std::function<std::uint64_t()> steps);
  ~RecordingFrontend() override;

  double nowMs() override { return inner_.nowMs(); }
  void waitUntil(double untilMs, const Screen& screen, KeySink& keys, bool returnOnKey) override;
  void tone(double startMs, double hz, double durationMs) override { inner_.tone(startMs, hz, durationMs); }
  void silence(double atMs) override { inner_.silence(atMs); }
  void waitingForKey(bool waiting) override { inner_.waitingForKey(waiting); }

 private:
  RecordedKey now() const;

  Frontend& inner_;
  std::ostream& out_;
  std::function<std::uint64_t()> steps_;
  std::uint64_t waits_ = 0;
  RecordedKey last_;   // after the latest wait: the inner front end may be gone at the end
  bool closed_ = false;
};

// Hands the program the recording's keys at the waits that received them; the keys of the
// inner front end (a player at the window) are ignored. Ends the program where the recorded
// one was ended. Throws ConsoleError when the program is out of step with the recording.
class ReplayFrontend : public Frontend {
 public:
  ReplayFrontend(Frontend& inner, const Recording& recording);

  double nowMs() override { return inner_.nowMs(); }
  void waitUntil(double untilMs, const Screen& screen, KeySink& keys, bool returnOnKey) override;
  void tone(double startMs, double hz, double durationMs) override { inner_.tone(startMs, hz, durationMs); }
  void silence(double atMs) override { inner_.silence(atMs); }
  void waitingForKey(bool waiting) override { inner_.waitingForKey(waiting); }

  // Whether every recorded key has been handed over.
  bool finished() const { return next_ == keys_.size(); }

 private:
  Frontend& inner_;
  std::vector<RecordedKey> keys_;
  std::optional<RecordedKey> closedAt_;
  std::uint64_t waits_ = 0;
  std::size_t next_ = 0;
};

}  // namespace vurn
