// The tour's pauses and the caption boxes that explain each screen.
#pragma once

#include <array>
#include <string_view>

namespace vurn {

class Console;

// A pause of n key polls; a key a poll returns ends it at once and is thrown away. F1 and
// F2 go to their traps and never end it. Whether a key ended it.
bool demoPause(Console& console, int polls);

struct CaptionLine {
  int row, column;
  std::string_view text;
};

struct Caption {
  int x1, y1, x2, y2;  // the box, filled in colour 0
  std::array<CaptionLine, 4> lines;  // unused lines have no text
};

// The filled box, then each line at its row and column in colour 3.
void showCaption(Console& console, const Caption& caption);

}  // namespace vurn
