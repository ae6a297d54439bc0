// Fuzz target: the music macro interpreter, and the speaker queue it feeds, on any string.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "console/headless.h"

// Input: the music string. It is played twice on one console so that settings carried over
// from the first string (tempo, octave, length, background) meet the second.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view music(reinterpret_cast<const char*>(data), size);
  vurn::HeadlessFrontend frontend;
  vurn::Console console(frontend);
  for (int time = 0; time < 2; ++time) {
    try {
      console.play(music);
    } catch (const vurn::ConsoleError&) {
      // A malformed string is reported by name; that is the expected way out.
    }
  }
  return 0;
}
