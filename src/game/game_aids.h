// The window's aids fed from a game: the strip's status and the game's events, the key card
// of the screen shown, and the own boat's dot on the chart and the quadrant map.
#pragma once

#include <functional>
#include <optional>

#include "console/frontend.h"
#include "console/window_aids.h"
#include "state/events.h"
#include "state/game.h"

namespace vurn {

// Where the own boat's dot is on the screen shown: on the chart and the quadrant map only.
std::optional<ScreenDot> boatDotShown(const Game& game);

// The hooks of the window's aids, reading the game `game` gives (none before it is made).
WindowAids gameAids(std::function<Game*()> game);

// Hands each event of the game to the front end's bridge strip, in the strip's words.
class BridgeListener : public EventSink {
 public:
  explicit BridgeListener(Frontend& frontend) : frontend_(frontend) {}
  void gameEvent(const GameEvent& event) override;

 private:
  Frontend& frontend_;
};

}  // namespace vurn
