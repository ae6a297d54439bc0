// The keyboard: the 15-key type-ahead queue and the fourteen key traps with their handlers.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "console/console.h"
#include "console/frontend.h"

namespace vurn {

class Keyboard {
 public:
  static constexpr int queueSize = 15;
  static constexpr int trapCount = 14;

  // A pressed key: a trapped key (trap On or Held) becomes that trap's one remembered
  // press; any other key joins the queue, or is lost when the queue is full.
  void press(const KeyEvent& key);

  // The key poll: "" when nothing waits, one character, or "\0" and the scan code.
  std::string poll();
  bool hasKey() const { return !queue_.empty(); }
  void clear() { queue_.clear(); }

  void setHandler(int trap, std::function<void()> handler);
  // Off forgets a remembered press. Turning a trap off or on also ends the hold of a
  // handler that left without returning.
  void setState(int trap, TrapState state);
  // Held while the trap's own handler runs or after it left (unless the trap is off).
  TrapState state(int trap) const;

  // The traps whose presses wait, remembered, until a span of work is whole; see
  // Console::deferTraps.
  std::uint16_t deferred() const { return deferred_; }
  void setDeferred(std::uint16_t mask) { deferred_ = mask; }

  // True when some trap is On with a press remembered, not deferred and not already running.
  bool due() const;
  // Runs the handlers of every due trap, cursor traps (11..14) before the function keys.
  // A trap is held while its handler runs; a handler that leaves (throws, as F6 does for
  // the radar) keeps it held until the program turns the trap off or on again.
  void service();

  // The trap (1..14) an extended key's scan code belongs to, or 0.
  static int trapForScan(int scan);

 private:
  struct Trap {
    TrapState state = TrapState::Off;
    bool running = false;   // its handler is running: the trap is held meanwhile
    bool left = false;      // its handler left without returning: held until turned off or on
    std::function<void()> handler;
  };
  Trap& trap(int number);
  const Trap& trap(int number) const;
  int nextDue() const;

  std::deque<KeyEvent> queue_;
  std::array<Trap, trapCount> traps_{};
  // The traps with one press remembered, bit n - 1 for trap n: every console statement asks
  // whether any is due, and almost always none is.
  std::uint16_t pressed_ = 0;
  std::uint16_t deferred_ = 0;
  static std::uint16_t bitOf(int number) { return static_cast<std::uint16_t>(1u << (number - 1)); }
};

}  // namespace vurn
