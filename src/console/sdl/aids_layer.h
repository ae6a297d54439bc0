// The aids of one window: what the bridge strip, the key card and the ring show at a
// moment, asked of the game through its hooks, and the pause that the card and the Pause
// key hold the game in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/sdl/aids_drawing.h"
#include "console/sdl/bridge_strip.h"
#include "console/window_aids.h"

namespace vurn {

// Everything the aids add to one frame; a frame is presented when it differs from the last.
struct AidsView {
  std::vector<std::string> strip;
  StripTone tone = StripTone::status;
  std::optional<ScreenDot> ring;   // where the ring shows in this frame, if it does
  bool card = false;
  bool operator==(const AidsView&) const = default;
};

class AidsLayer {
 public:
  explicit AidsLayer(WindowAids hooks) : hooks_(std::move(hooks)) {}

  void event(std::vector<std::string> lines, double nowMs) { strip_.event(std::move(lines), nowMs); }

  // F11 puts up the card of the screen shown, the Pause key only pauses; either holds the
  // game until any key is pressed.
  enum class Hold { none, card, pause };
  void hold(Hold how);
  void release() { hold_ = Hold::none; }
  bool holding() const { return hold_ != Hold::none; }

  // What the aids show at `nowMs` (the window's clock, which stands still while held).
  AidsView at(double nowMs);
  // When that next changes by itself: an event giving way, the ring's blink.
  double nextChangeMs(double nowMs) const;

  // The ring and the card over the picture's pixels (`view` as `at` gave it).
  void paintOver(const AidsView& view, ArgbCanvas picture) const;

 private:
  WindowAids hooks_;
  BridgeStrip strip_;
  Hold hold_ = Hold::none;
  KeyCard card_;   // the card of the screen shown when F11 was pressed
};

}  // namespace vurn
