// The rules every front end with a real keyboard applies to it (the window, the browser):
// the scan codes of the extended keys, the pad's digits with Num Lock forced on, and letters
// in capitals with Caps Lock forced on. Each front end only names its host's keys.
#pragma once

#include <optional>

#include "console/frontend.h"

namespace vurn {

// The keys that give the console something by themselves, whatever text they type.
enum class HostKey {
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10,
  up, left, right, down, home, end, pageUp, pageDown, insert, del,
  escape, tab, enter, backspace,
  pad0, pad1, pad2, pad3, pad4, pad5, pad6, pad7, pad8, pad9,
};

// What the console's keyboard gives for `key`: an extended key's scan code (F1 = 59 ...),
// or a character (Escape 27, Tab 9, Return 13, Backspace 8, a pad digit; the pad's centre
// gives "5", which stops turning and diving).
KeyEvent hostKeyEvent(HostKey key);

// A printable character typed on the host: letters in capitals, and small only with Shift
// held, as with Caps Lock on; nothing for a character outside 32..126.
std::optional<KeyEvent> typedKey(char c, bool shift);

}  // namespace vurn
