// Fuzz target: the graphics macro interpreter on any string at any scale 0..255, run on its
// own or as a referenced substring the way the periscope draws a silhouette.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/draw_macro.h"
#include "console/graphics.h"
#include "console/screen.h"

// Input: a scale byte, a flags byte, then the text. Flags bit 0 picks the 640x200 screen,
// bit 1 runs the text through references: "S=SCALE;XSHIP;" with SHIP the text up to the
// first newline and PART (which SHIP may call) the rest, plus a number COLOUR from the
// flags' upper bits for "C=COLOUR;".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int scale = data[0];
  const unsigned flags = data[1];
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  vurn::Screen screen;
  screen.setMode(flags & 1 ? vurn::ScreenMode::Graphics640 : vurn::ScreenMode::Graphics320);
  vurn::Graphics graphics(screen);
  graphics.resetCursor();
  try {
    if (flags & 2) {
      const std::size_t cut = text.find('\n');
      vurn::MacroRefs refs;
      refs.numbers["SCALE"] = static_cast<float>(scale);
      refs.numbers["COLOUR"] = static_cast<float>(flags >> 2) - 8.0f;
      refs.strings["SHIP"] = std::string(text.substr(0, cut));
      refs.strings["PART"] = cut == std::string_view::npos ? "" : std::string(text.substr(cut + 1));
      vurn::runDrawMacro(graphics, "S=SCALE;XSHIP;", refs, "fuzz");
    } else {
      graphics.pen().scale = scale;
      vurn::runDrawMacro(graphics, text, {}, "fuzz");
    }
  } catch (const vurn::ConsoleError&) {
    // A malformed string is reported by name; that is the expected way out.
  }
  return 0;
}
