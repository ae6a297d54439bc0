// Recording the keys a program receives, and handing them back to it wait by wait.
#include "console/replay.h"

#include <cmath>
#include <ostream>

#include "console/console.h"

namespace vurn {

namespace {

// Receives the keys of a wait on behalf of the program, writing each down first.
class RecordingSink : public KeySink {
 public:
  RecordingSink(KeySink& program, std::ostream& out, RecordedKey moment)
      : program_(program), out_(out), moment_(moment) {}
  void keyPressed(const KeyEvent& key) override {
    moment_.key = key;
    out_ << recordedKeyLine(moment_) << '\n';
    out_.flush();  // a game that crashes keeps its recording
    program_.keyPressed(key);
  }

 private:
  KeySink& program_;
  std::ostream& out_;
  RecordedKey moment_;
};

// Where the keys of the window go while a recording is played.
class IgnoredKeys : public KeySink {
 public:
  void keyPressed(const KeyEvent&) override {}
};

}  // namespace

RecordingFrontend::RecordingFrontend(Frontend& inner, std::ostream& out, std::function<std::uint64_t()> steps)
    : inner_(inner), out_(out), steps_(std::move(steps)) {}

RecordingFrontend::~RecordingFrontend() {
  if (!closed_) out_ << recordedMomentLine("ended", last_) << '\n';
  out_.flush();
}

RecordedKey RecordingFrontend::now() const {
  return RecordedKey{waits_, steps_ ? steps_() : 0, inner_.nowMs(), {}};
}

void RecordingFrontend::waitUntil(double untilMs, const Screen& screen, KeySink& keys, bool returnOnKey) {
  ++waits_;
  RecordingSink sink(keys, out_, now());
  try {
    inner_.waitUntil(untilMs, screen, sink, returnOnKey);
    last_ = now();
  } catch (const ProgramEnd&) {
    out_ << recordedMomentLine("closed", now()) << '\n';
    closed_ = true;
    throw;
  }
}

ReplayFrontend::ReplayFrontend(Frontend& inner, const Recording& recording)
    : inner_(inner), keys_(recording.keys), closedAt_(recording.closedAt) {}

void ReplayFrontend::waitUntil(double untilMs, const Screen& screen, KeySink& keys, bool returnOnKey) {
  ++waits_;
  if (closedAt_ && waits_ >= closedAt_->wait) throw ProgramEnd{0};
  bool delivered = false;
  while (next_ < keys_.size() && keys_[next_].wait == waits_) {
    const RecordedKey& k = keys_[next_++];
    if (std::fabs(k.ms - inner_.nowMs()) > 1e-6) {
      throw ConsoleError("the replay is out of step with the recording: its key of wait " +
                         std::to_string(k.wait) + " came at " + std::to_string(k.ms) + " ms, the game is at " +
                         std::to_string(inner_.nowMs()) + " ms");
    }
    keys.keyPressed(k.key);
    delivered = true;
  }
  // A key ends a key wait at once, as it did when it was recorded.
  if (delivered && returnOnKey) return;
  IgnoredKeys ignored;
  inner_.waitUntil(untilMs, screen, ignored, false);
}

}  // namespace vurn
