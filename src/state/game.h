// What every part of the game works on: the console it draws and sounds through, the
// one game state, and the counters a scripted run reads. Passed by reference to every
// screen and rule of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "console/console.h"
#include "state/events.h"
#include "state/game_state.h"
#include "state/screens.h"

namespace vurn {

// Why a boat was lost; the boat-lost event tells it in these words.
enum class LossCause { crushed, collision, damage, ownTorpedo, outOfAir };

inline const char* lossCauseText(LossCause cause) {
  switch (cause) {
    case LossCause::crushed: return "crushed by the depth";
    case LossCause::collision: return "in collision near the surface";
    case LossCause::damage: return "sunk by its damage";
    case LossCause::ownTorpedo: return "caught in the explosion of its own torpedo";
    case LossCause::outOfAir: return "out of air";
  }
  return "lost";
}

struct Game {
  Console& console;
  GameState& state;
  std::uint64_t steps = 0;   // simulation steps completed since the program started
  std::uint64_t passes = 0;  // main-loop passes since the program started
  ScreenId screen = ScreenId::radioRoom;  // the screen being shown
  // A fixed seed for the random numbers (scripted runs); otherwise each game seeds from the
  // clock's seconds.
  std::optional<int> seed = std::nullopt;
  ScreenId questionOver = ScreenId::controlRoom;  // the screen the exit question is asked on
  EventSink* events = nullptr;                     // who hears the game's events, if anyone
  // The boat touched the island's shoals in the last step: only the aground and afloat
  // events read it, so the game plays the same whether anyone listens or not.
  bool aground = false;
};

// Tells the game's listener, if any, what has just happened. Changes nothing in the game
// and calls no console service.
inline void report(Game& game, EventKind kind, std::string details = {}) {
  if (game.events != nullptr) game.events->gameEvent(GameEvent{kind, std::move(details)});
}

}  // namespace vurn
