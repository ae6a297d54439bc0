// Drawing the screen into the page's canvas.
#include "console/web/canvas.h"

#include <optional>

#include "console/cursor_overlay.h"
#include "console/screen.h"
#include "console/web/web_page.h"

namespace vurn {

namespace {

// The canvas takes bytes R, G, B, A; the frame holds 0xAARRGGBB, which on this
// little-endian machine lies in memory as B, G, R, A.
void argbToRgba(std::vector<std::uint32_t>& frame) {
  for (std::uint32_t& p : frame) p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}

}  // namespace

bool Canvas::differs(const Screen& screen, bool cursorOn) {
  if (screen.version() != checkedVersion_) {
    checkedVersion_ = screen.version();
    pending_ = shown_.differs(screen);
  }
  return pending_ || cursorShown_ != (cursorOn && cursorBar(screen).has_value());
}

void Canvas::show(const Screen& screen, bool cursorOn) {
  screenToArgb(screen, frame_);
  const std::optional<CursorBar> cursor = cursorBar(screen);
  cursorShown_ = cursorOn && cursor.has_value();
  if (cursorShown_) overlayCursor(*cursor, screen, frame_);
  argbToRgba(frame_);
  const Rgb border = rgbiColour(screen.border());
  vurn_web_present(reinterpret_cast<const unsigned char*>(frame_.data()), screen.width(), screen.height(),
                   (border.r << 16) | (border.g << 8) | border.b);
  shown_.take(screen);
  checkedVersion_ = screen.version();
  pending_ = false;
}

}  // namespace vurn
