// What happens in a game, told as it happens: each rule reports its event from the place
// where it fires, and changes nothing by reporting. Whoever listens (a headless run's
// events file, the window's bridge strip, a script that names a loss) hears the same.
#pragma once

#include <string>
#include <vector>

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
  std::string details;  // plain words for a player: "tube 3", "engine room, by a destroyer"
};

// A count in the words of an event's details: "1 ship", "3 ships".
std::string counted(int n, const std::string& noun);

// Hears the events of a game. A listener must not change the game.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void gameEvent(const GameEvent& event) = 0;
};

// Hands each event to every listener added, in the order they were added: a headless run's
// events file and its script both hear the same game.
class EventListeners : public EventSink {
 public:
  void add(EventSink& sink) { sinks_.push_back(&sink); }
  void remove(EventSink& sink);
  void gameEvent(const GameEvent& event) override;

 private:
  std::vector<EventSink*> sinks_;
};

// A listener that hears the events only while this lasts.
class Listening {
 public:
  Listening(EventListeners& listeners, EventSink& sink) : listeners_(listeners), sink_(sink) { listeners_.add(sink_); }
  ~Listening() { listeners_.remove(sink_); }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

 private:
  EventListeners& listeners_;
  EventSink& sink_;
};

}  // namespace vurn
