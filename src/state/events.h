// What happens in a game, told as it happens: each rule reports its event from the place
// where it fires, and changes nothing by reporting. Whoever listens (a headless run's
// events file, the window's bridge strip, a script that names a loss) hears the same.
#pragma once

#include <string>

namespace vurn {

enum class EventKind {
  orders,            // new orders from the radio room: mission number and kind
  aground,           // the boat has run onto the shoals
  afloat,            // free of the shoals again
  damaged,           // a compartment damaged: which, and by whom
  damageAlarm,       // the damage alarm sounds
  torpedoFired,      // from which tube
  torpedoHit,        // the class of ship hit
  torpedoRanOut,     // a torpedo that hit nothing
  shipSunk,          // name and tonnage, as the log has them
  replenished,       // by the subtender: fuel, torpedoes, repairs
  contactMade,       // a contact mission's ship reached
  convoySunk,        // every ship of the convoy sunk
  missionCompleted,  // the orders carried out
  logFull,           // the captain's log has no room for the sinking
  boatLost,          // and why
};

// The name of a kind as an events file writes it: "orders", "aground", "torpedo-fired"...
const char* eventKindName(EventKind kind);

struct GameEvent {
  EventKind kind;
  std::string details;  // plain words for a player: "tube 3", "engine room by a depth charge"
};

// Hears the events of a game. A listener must not change the game.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void gameEvent(const GameEvent& event) = 0;
};

}  // namespace vurn
