// Pauses counted in key polls, and caption boxes over whatever the tour shows.
#include "demo/demo_pause.h"

#include "console/console.h"

namespace vurn {

bool demoPause(Console& console, int polls) {
  for (int n = 0; n < polls; ++n) {
    if (!console.inkeyWaiting().empty()) return true;
  }
  return false;
}

void showCaption(Console& console, const Caption& caption) {
  console.boxFill(caption.x1, caption.y1, caption.x2, caption.y2, 0);
  for (const CaptionLine& line : caption.lines) {
    if (line.text.empty()) continue;
    console.locate(line.row, line.column);
    console.print(line.text);
  }
}

}  // namespace vurn
