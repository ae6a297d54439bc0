// Mapping host keys to the characters and scan codes the programs poll for.
#include "console/sdl/sdl_keys.h"

namespace vurn {

namespace {

KeyEvent extended(int scan) { return {0, scan}; }

std::optional<KeyEvent> padKey(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_KP_0: return KeyEvent{'0', 0};
    case SDLK_KP_1: return KeyEvent{'1', 0};
    case SDLK_KP_2: return KeyEvent{'2', 0};
    case SDLK_KP_3: return KeyEvent{'3', 0};
    case SDLK_KP_4: return KeyEvent{'4', 0};
    case SDLK_KP_5: return KeyEvent{'5', 0};  // the centre key: "5" stops turning and diving
    case SDLK_KP_6: return KeyEvent{'6', 0};
    case SDLK_KP_7: return KeyEvent{'7', 0};
    case SDLK_KP_8: return KeyEvent{'8', 0};
    case SDLK_KP_9: return KeyEvent{'9', 0};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<KeyEvent> SdlKeys::keyDown(const SDL_Keysym& key) {
  // A text event belongs to the key-down just before it; a new key-down ends the wait for it.
  padDigit_ = 0;
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return extended(59 + (key.sym - SDLK_F1));
  if (std::optional<KeyEvent> pad = padKey(key.sym)) {
    padDigit_ = pad->ch;
    return pad;
  }
  switch (key.sym) {
    case SDLK_UP: return extended(72);
    case SDLK_LEFT: return extended(75);
    case SDLK_RIGHT: return extended(77);
    case SDLK_DOWN: return extended(80);
    case SDLK_HOME: return extended(71);
    case SDLK_END: return extended(79);
    case SDLK_PAGEUP: return extended(73);
    case SDLK_PAGEDOWN: return extended(81);
    case SDLK_INSERT: return extended(82);
    case SDLK_DELETE: return extended(83);
    case SDLK_ESCAPE: return KeyEvent{27, 0};
    case SDLK_TAB: return KeyEvent{9, 0};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyEvent{13, 0};
    case SDLK_BACKSPACE: return KeyEvent{8, 0};
    default: return std::nullopt;
  }
}

std::optional<KeyEvent> SdlKeys::textKey(char c) {
  if (c == padDigit_) {
    padDigit_ = 0;
    return std::nullopt;
  }
  // Only the printable characters of the console's keyboard; other text is not a key.
  if (c < 32 || c > 126) return std::nullopt;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
    // Caps Lock was forced on: capitals, and small letters only with Shift held.
    bool shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
    char upper = static_cast<char>(c & ~0x20);
    return KeyEvent{shift ? static_cast<char>(upper | 0x20) : upper, 0};
  }
  return KeyEvent{c, 0};
}

}  // namespace vurn
