// The page's canvas as the console's monitor: the screen's pixels in their colours, the text
// cursor over them, the border round them, drawn again only when something visible changed.
#pragma once

#include <cstdint>
#include <vector>

#include "console/frame.h"

namespace vurn {

class Screen;

class Canvas {
 public:
  // Whether the canvas would show anything else if `screen` were drawn now with the text
  // cursor `cursorOn`. Compares only when the screen's version moved since the last look.
  bool differs(const Screen& screen, bool cursorOn);
  // Draws `screen` into the canvas (with the cursor's bar when `cursorOn`).
  void show(const Screen& screen, bool cursorOn);

 private:
  ShownPicture shown_;
  std::uint64_t checkedVersion_ = ~std::uint64_t{0};
  bool pending_ = true;       // the screen shows something the canvas does not
  bool cursorShown_ = false;  // the canvas shows the cursor's bar
  std::vector<std::uint32_t> frame_;
};

}  // namespace vurn
