// The key queue and the key traps: which press goes where, and running due handlers.
#include "console/keyboard.h"

#include <string>

namespace vurn {

namespace {

// The scan codes of the trapped keys, trap 1 first: F1..F10, cursor up, left, right, down.
constexpr std::array<int, Keyboard::trapCount> trapScans = {59, 60, 61, 62, 63, 64, 65,
                                                            66, 67, 68, 72, 75, 77, 80};

}  // namespace

int Keyboard::trapForScan(int scan) {
  for (int i = 0; i < trapCount; ++i) {
    if (trapScans[i] == scan) return i + 1;
  }
  return 0;
}

Keyboard::Trap& Keyboard::trap(int number) {
  if (number < 1 || number > trapCount) {
    throw ConsoleError("key trap " + std::to_string(number) + " does not exist (1 to 14)");
  }
  return traps_[number - 1];
}

const Keyboard::Trap& Keyboard::trap(int number) const {
  return const_cast<Keyboard*>(this)->trap(number);
}

void Keyboard::press(const KeyEvent& key) {
  if (key.ch == 0) {
    if (int number = trapForScan(key.scan); number != 0) {
      Trap& t = trap(number);
      if (t.state != TrapState::Off) {
        pressed_ |= bitOf(number);
        return;
      }
    }
  }
  // A full buffer drops the key, as the keyboard's own buffer did (with a beep).
  if (queue_.size() < queueSize) queue_.push_back(key);
}

std::string Keyboard::poll() {
  if (queue_.empty()) return {};
  KeyEvent key = queue_.front();
  queue_.pop_front();
  if (key.ch != 0) return std::string(1, key.ch);
  return std::string(1, '\0') + static_cast<char>(key.scan);
}

void Keyboard::setHandler(int number, std::function<void()> handler) {
  trap(number).handler = std::move(handler);
}

void Keyboard::setState(int number, TrapState state) {
  Trap& t = trap(number);
  t.state = state;
  t.left = false;  // the hold of a handler that never returned ends here
  if (state == TrapState::Off) pressed_ &= ~bitOf(number);
}

TrapState Keyboard::state(int number) const {
  const Trap& t = trap(number);
  if ((t.running || t.left) && t.state == TrapState::On) return TrapState::Held;
  return t.state;
}

int Keyboard::nextDue() const {
  // Every console statement asks; almost always no trapped key is waiting.
  if ((pressed_ & ~deferred_) == 0) return 0;
  // Cursor traps first, then the function keys: the order the console serves them in.
  for (int number : {11, 12, 13, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    const Trap& t = traps_[number - 1];
    if (t.state == TrapState::On && (pressed_ & ~deferred_ & bitOf(number)) != 0 && !t.running && !t.left) {
      return number;
    }
  }
  return 0;
}

bool Keyboard::due() const { return nextDue() != 0; }

void Keyboard::service() {
  // Each handler may change any trap or fire others through nested services, so the
  // next due trap is looked up afresh after every handler.
  while (int number = nextDue()) {
    Trap& t = traps_[number - 1];
    pressed_ &= ~bitOf(number);
    if (!t.handler) continue;
    std::function<void()> handler = t.handler;  // the handler may replace itself
    t.running = true;
    try {
      handler();
    } catch (...) {
      // Leaving for another screen is not a return: the trap stays held.
      t.running = false;
      t.left = true;
      throw;
    }
    t.running = false;
  }
}

}  // namespace vurn
