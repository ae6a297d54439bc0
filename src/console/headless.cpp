// The headless front end's virtual clock, scripted keys and sound log.
#include "console/headless.h"

#include <algorithm>
#include <cmath>

namespace vurn {

// Runs the console on a clock that jumps instead of sleeping. Each wait calls the onWait hook
// first and then drains the key queue, so a key the hook presses arrives in that same wait. Tones
// and stops become log text without moving the clock.
void HeadlessFrontend::waitUntil(double untilMs, const Screen& screen, KeySink& keys,
                                 bool returnOnKey) {
  screen_ = &screen;
  ++waits_;
  if (onWait) onWait();
  bool delivered = !keys_.empty();
  while (!keys_.empty()) {
    KeyEvent key = keys_.front();
    keys_.pop_front();
    keys.keyPressed(key);
  }
  if (delivered && returnOnKey) return;
  // A time already past leaves the clock alone: at 500, waiting until 300 stays at 500.
  now_ = std::max(now_, untilMs);
}

void HeadlessFrontend::logLine(double timeMs, double hz, double durationMs) {
  if (!keepSoundLog) return;
  soundLog_ += std::to_string(std::lround(timeMs)) + ' ' + std::to_string(std::lround(hz)) +
               ' ' + std::to_string(std::lround(durationMs)) + '\n';
}

void HeadlessFrontend::tone(double startMs, double hz, double durationMs) {
  logLine(startMs, hz, durationMs);
}

void HeadlessFrontend::silence(double atMs) { logLine(atMs, 37, 0); }

void HeadlessFrontend::handOver(const std::string& path, const std::vector<std::string>& args) {
  handedOverTo_ = commandLine(path, args);
  throw ProgramEnd{0};
}

}  // namespace vurn
