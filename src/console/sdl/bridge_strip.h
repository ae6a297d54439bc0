// The bridge strip below the window's picture: the game's events one after the other, each
// kept a few seconds, and between them the status line the game gives.
#pragma once

#include <deque>
#include <limits>
#include <string>
#include <vector>

namespace vurn {

class BridgeStrip {
 public:
  // Two text rows in the screen font, a row of paper above, between and below them: the
  // strip's height in rows of the game's picture.
  static constexpr int textRows = 2;
  static constexpr int pixelRows = 20;
  static constexpr int pixelColumns = 320;  // 40 characters, drawn as wide as the picture

  // An event told at `nowMs` (on the window's clock): it shows after those before it.
  void event(std::vector<std::string> lines, double nowMs);

  // The event's lines to show at `nowMs`, or nullptr when none is due and the status shows.
  const std::vector<std::string>* eventAt(double nowMs);

  // When the event shown gives way to the next or to the status line; infinity when none shows.
  double nextChangeMs() const;

 private:
  struct Told {
    std::vector<std::string> lines;
    double toldMs;       // when the game told it
    double shownFromMs;  // when it came to the front of the queue
  };
  // Retires the front event once its time is up.
  void retire(double nowMs);

  std::deque<Told> queue_;
};

}  // namespace vurn
