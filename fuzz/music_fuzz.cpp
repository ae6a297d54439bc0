// Fuzz target: the music macro interpreter, and the speaker queue it feeds, on any string.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/frontend.h"
#include "console/music.h"
#include "console/speaker.h"

namespace {

// A front end that only keeps the time; the speaker's waits jump it forward at once.
class SilentFrontend : public vurn::Frontend {
 public:
  double nowMs() override { return now; }
  void waitUntil(double untilMs, const vurn::Screen&, vurn::KeySink&, bool) override { now = untilMs; }
  void tone(double, double, double) override {}
  void silence(double) override {}
  double now = 0;
};

}  // namespace

// Input: the music string. It is played twice on one speaker, as the console plays it, so
// that settings carried over from the first time (tempo, octave, length, background) meet
// the second.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view music(reinterpret_cast<const char*>(data), size);
  SilentFrontend frontend;
  vurn::Speaker speaker(frontend);
  for (int time = 0; time < 2; ++time) {
    try {
      for (const vurn::MusicEntry& entry : vurn::parseMusic(music, speaker.music)) {
        frontend.now = speaker.roomAt(frontend.now);
        speaker.queue(frontend.now, entry.hz, entry.ms);
      }
      if (!speaker.music.background) frontend.now = speaker.endMs();
    } catch (const vurn::ConsoleError&) {
      // A malformed string is reported by name; that is the expected way out.
    }
  }
  return 0;
}
