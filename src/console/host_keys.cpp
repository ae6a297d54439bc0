// The console keyboard's rules for a host keyboard: scan codes, pad digits and capitals.
#include "console/host_keys.h"

namespace vurn {

KeyEvent hostKeyEvent(HostKey key) {
  const int k = static_cast<int>(key);
  if (key <= HostKey::f10) return {0, 59 + (k - static_cast<int>(HostKey::f1))};
  if (key >= HostKey::pad0) return {static_cast<char>('0' + (k - static_cast<int>(HostKey::pad0))), 0};
  switch (key) {
    case HostKey::up: return {0, 72};
    case HostKey::left: return {0, 75};
    case HostKey::right: return {0, 77};
    case HostKey::down: return {0, 80};
    case HostKey::home: return {0, 71};
    case HostKey::end: return {0, 79};
    case HostKey::pageUp: return {0, 73};
    case HostKey::pageDown: return {0, 81};
    case HostKey::insert: return {0, 82};
    case HostKey::del: return {0, 83};
    case HostKey::escape: return {27, 0};
    case HostKey::tab: return {9, 0};
    case HostKey::enter: return {13, 0};
    default: return {8, 0};  // Backspace
  }
}

std::optional<KeyEvent> typedKey(char c, bool shift) {
  // Only the printable characters of the console's keyboard; other text is not a key.
  if (c < 32 || c > 126) return std::nullopt;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
    const char upper = static_cast<char>(c & ~0x20);
    return KeyEvent{shift ? static_cast<char>(upper | 0x20) : upper, 0};
  }
  return KeyEvent{c, 0};
}

}  // namespace vurn
