// The game's side of the window's aids.
#include "game/game_aids.h"

#include "game/bridge_lines.h"
#include "game/key_cards.h"
#include "pictures/chart_picture.h"
#include "pictures/quadrant_picture.h"

namespace vurn {

// Connects the window to the running game in two ways: the hooks ask for the game afresh at each
// call, while the listener passes events on as they happen. The dot depends on the screen the game
// last recorded as shown.
std::optional<ScreenDot> boatDotShown(const Game& game) {
  switch (game.screen) {
    case ScreenId::chart: return chartBoatDot(game.state);
    case ScreenId::quadrantMap: return mapBoatDot(game.state);
    default: return std::nullopt;
  }
}

WindowAids gameAids(std::function<Game*()> game) {
  WindowAids aids;
  aids.status = [game]() -> std::vector<std::string> {
    Game* g = game();
    if (g == nullptr) return {};
    // Peeking at the clock avoids a key-trap point.
    return statusLines(g->state, g->console.peekTimeString());
  };
  aids.keyCard = [game] {
    Game* g = game();
    // Before a game exists, the radio room's card is shown.
    return keyCard(g != nullptr ? g->screen : ScreenId::radioRoom);
  };
  aids.boatDot = [game]() -> std::optional<ScreenDot> {
    Game* g = game();
    return g != nullptr ? boatDotShown(*g) : std::nullopt;
  };
  return aids;
}

void BridgeListener::gameEvent(const GameEvent& event) { frontend_.bridgeEvent(eventLines(event)); }

}  // namespace vurn
