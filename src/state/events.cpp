// The names an events file gives the kinds of event, and the listeners that share them.
#include "state/events.h"

namespace vurn {

// Maps event kinds to fixed text and relays events through stored pointers; the sinks are not
// owned, so each must be removed before it is destroyed.
const char* eventKindName(EventKind kind) {
  switch (kind) {
    case EventKind::orders: return "orders";
    case EventKind::aground: return "aground";
    case EventKind::afloat: return "afloat";
    case EventKind::damaged: return "damaged";
    case EventKind::damageAlarm: return "damage-alarm";
    case EventKind::torpedoFired: return "torpedo-fired";
    case EventKind::torpedoHit: return "torpedo-hit";
    case EventKind::torpedoRanOut: return "torpedo-ran-out";
    case EventKind::shipSunk: return "ship-sunk";
    case EventKind::replenished: return "replenished";
    case EventKind::contactMade: return "contact-made";
    case EventKind::convoySunk: return "convoy-sunk";
    case EventKind::missionCompleted: return "mission-completed";
    case EventKind::logFull: return "log-full";
    case EventKind::boatLost: return "boat-lost";
  }
  return "event";
}

std::string counted(int n, const std::string& noun) {
  // Zero takes the plural, "0 ships"; the noun must form its plural with a plain "s".
  return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

// Erases every entry with this address, so a sink added twice is gone after one call; an absent
// one changes nothing.
void EventListeners::remove(EventSink& sink) { std::erase(sinks_, &sink); }

void EventListeners::gameEvent(const GameEvent& event) {
  // A sink must not add or remove listeners during its call: that can invalidate this loop's
  // iterators.
  for (EventSink* sink : sinks_) sink->gameEvent(event);
}

}  // namespace vurn
