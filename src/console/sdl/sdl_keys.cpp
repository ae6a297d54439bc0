// Mapping SDL's keys to the host keys whose characters and scan codes the programs poll for.
#include "console/sdl/sdl_keys.h"

#include "console/host_keys.h"

namespace vurn {

namespace {

std::optional<HostKey> hostKey(SDL_Keycode sym) {
  if (sym >= SDLK_F1 && sym <= SDLK_F10) return static_cast<HostKey>(static_cast<int>(HostKey::f1) + (sym - SDLK_F1));
  // SDL's pad keys run 1..9 then 0.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return static_cast<HostKey>(static_cast<int>(HostKey::pad1) + (sym - SDLK_KP_1));
  switch (sym) {
    case SDLK_KP_0: return HostKey::pad0;
    case SDLK_UP: return HostKey::up;
    case SDLK_LEFT: return HostKey::left;
    case SDLK_RIGHT: return HostKey::right;
    case SDLK_DOWN: return HostKey::down;
    case SDLK_HOME: return HostKey::home;
    case SDLK_END: return HostKey::end;
    case SDLK_PAGEUP: return HostKey::pageUp;
    case SDLK_PAGEDOWN: return HostKey::pageDown;
    case SDLK_INSERT: return HostKey::insert;
    case SDLK_DELETE: return HostKey::del;
    case SDLK_ESCAPE: return HostKey::escape;
    case SDLK_TAB: return HostKey::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return HostKey::enter;
    case SDLK_BACKSPACE: return HostKey::backspace;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<KeyEvent> SdlKeys::keyDown(const SDL_Keysym& key) {
  // A text event belongs to the key-down just before it; a new key-down ends the wait for it.
  padDigit_ = 0;
  const std::optional<HostKey> host = hostKey(key.sym);
  if (!host) return std::nullopt;
  const KeyEvent event = hostKeyEvent(*host);
  if (*host >= HostKey::pad0) padDigit_ = event.ch;
  return event;
}

std::optional<KeyEvent> SdlKeys::textKey(char c) {
  if (c == padDigit_) {
    padDigit_ = 0;
    return std::nullopt;
  }
  return typedKey(c, (SDL_GetModState() & KMOD_SHIFT) != 0);
}

}  // namespace vurn
