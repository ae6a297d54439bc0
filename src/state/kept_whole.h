// Work a trap must not leave half done, and every such span of the game in one list.
//
// A console statement lets the key traps fire, and F6's handler leaves whatever screen is
// shown for the radar, dropping the work it interrupts. Where that work changes the state or
// the captain's log in more than one step with a console statement between, leaving would
// leave it half done. Each such span is kept whole one of two ways:
//  - deferred: a KeptWhole lasts for the span, so an F6 pressed meanwhile is remembered and
//    takes the player to the radar at the first console statement after it;
//  - finished: leaving part way first finishes the span's last change, then leaves.
//
// The spans:
//  1. A torpedo hit (torpedoHit): the ship crippled, the torpedo spent, the hit picture,
//     the ship taken off the sea and written to the captain's log, and, when every record
//     is taken, the log-full question, its review and the clearing of the log (reviewMode is
//     1 only inside it). Deferred; the picture of a hit in view already turns every trap off.
//  2. The radio room's orders (radioRoom): from the moment missionDone goes back to 0 until
//     the course of the new orders is loaded. Finished: F6 during the orders still reaches
//     the radar at once, with the new mission and its ships in force.
//  3. A completed mission (checkContact, checkConvoy): the mission marked done and counted
//     in the captain's log. Deferred; the messages before it may be left, and the mission is
//     then completed at a later step.
//  4. The subtender's replenishment (replenish): fuel, torpedoes, repairs and the tender
//     sent on its way. Deferred: left part way, a full tank would stop the tender from
//     finishing the reload and the repairs.
//  5. A torpedo fired (fireTorpedo, from F8's own handler): the tube chosen, its box, the
//     count aboard and the torpedo sent on its run. Deferred.
//  6. The loss of the boat (lossSequence, runOutOfAir): from the moment it is lost until the
//     traps are off, so that F6 cannot sail a lost boat on. Deferred.
//
// Not spans: a simulation step as a whole (a trap may end a step part way; each phase leaves
// the state whole and the next step goes on), the menu (its traps are off), the chart's
// relocation (the boat is placed in one go), clearLog and countMission once the log is open
// (reading and writing records lets no trap fire).
#pragma once

#include <cstdint>

#include "state/game.h"

namespace vurn {

// The trap whose handler leaves the screen shown: F6, the radar.
inline constexpr int radarTrap = 6;

// While it lasts, an F6 press waits for the end of the span; spans nest.
class KeptWhole {
 public:
  explicit KeptWhole(Game& game)
      : console_(game.console), before_(console_.deferTraps(std::uint16_t{1} << (radarTrap - 1))) {}
  ~KeptWhole() { console_.restoreDeferredTraps(before_); }
  KeptWhole(const KeptWhole&) = delete;
  KeptWhole& operator=(const KeptWhole&) = delete;

 private:
  Console& console_;
  std::uint16_t before_;
};

}  // namespace vurn
