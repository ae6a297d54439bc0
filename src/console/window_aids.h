// What the window shows a player besides the game's picture: the bridge strip below it, the
// card of the keys of the screen shown (F11), and a ring round the own boat's dot. The game
// says what they show; the window front end draws them; none of it enters the picture, so
// screenshots and headless runs never see them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vurn {

// One line of a key card: the keys, and what they do on the screen shown.
struct KeyCardLine {
  std::string keys;
  std::string meaning;
};

struct KeyCard {
  std::string title;
  std::vector<KeyCardLine> lines;
};

// A pixel of the game's picture (x 0..319, y 0..199 in the 320x200 modes).
struct ScreenDot {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenDot&) const = default;
};

// The window asks these whenever it draws; each is called between two of the game's
// operations, never in the middle of one, and must only read.
struct WindowAids {
  std::function<std::vector<std::string>()> status;     // the strip's lines when no event shows
  std::function<KeyCard()> keyCard;                      // the keys of the screen being shown
  std::function<std::optional<ScreenDot>()> boatDot;     // the own boat's dot, when one is shown
};

}  // namespace vurn
