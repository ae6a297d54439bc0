// The host keyboard as the console's keyboard: scan codes, Caps Lock and Num Lock forced on.
#pragma once

#include <SDL.h>

#include <optional>

#include "console/frontend.h"

namespace vurn {

class SdlKeys {
 public:
  // The key a key-down gives by itself: function, cursor and editing keys, Escape, Tab,
  // Return, Backspace and the numeric pad; printable keys come as text instead.
  std::optional<KeyEvent> keyDown(const SDL_Keysym& key);
  // The characters of a text event, one at a time: letters in capitals unless Shift is
  // held (Caps Lock on), a pad digit that keyDown already gave is not given again.
  template <typename Deliver>
  void text(const char* text, Deliver deliver) {
    for (const char* c = text; *c != '\0'; ++c) {
      if (std::optional<KeyEvent> key = textKey(*c)) deliver(*key);
    }
  }

 private:
  std::optional<KeyEvent> textKey(char c);
  char padDigit_ = 0;  // the pad digit whose own text event is still to come
};

}  // namespace vurn
