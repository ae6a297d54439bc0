// A manual check of the window: its idle CPU and the cost of its frames, ended by Escape.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/console.h"
#include "console/sdl/sdl_frontend.h"

namespace {

struct CheckOptions {
  bool animate = false;   // change the picture every frame, so every frame is presented
  double seconds = 0;     // end by itself after this long (0: only on Escape or close)
  bool sound = false;     // key a Morse letter every second
};

CheckOptions parse(int argc, char** argv) {
  CheckOptions options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--animate") == 0) options.animate = true;
    if (std::strcmp(argv[i], "--sound") == 0) options.sound = true;
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) options.seconds = std::atof(argv[++i]);
  }
  return options;
}

// Runs until Escape or the time is up; a closed window ends it by ProgramEnd.
void run(vurn::Console& console, const CheckOptions& options) {
  console.screenMode(vurn::ScreenMode::Graphics320);
  console.colorGraphics(8, 1);
  console.locate(12, 10);
  console.print("ESCAPE ENDS THE CHECK");
  const double endMs = options.seconds > 0 ? console.nowMs() + options.seconds * 1000 : 1e300;
  double nextSoundMs = console.nowMs() + 500;
  for (int x = 0; console.nowMs() < endMs; ++x) {
    if (options.sound && console.nowMs() >= nextSoundMs) {
      console.play("B10P62B32P62B10P62B32P62");  // C, as the radio room keys it
      console.sound(900, 3);
      nextSoundMs += 1000;
    }
    if (options.animate) {
      console.line(x % 320, 0, x % 320, 80, 1 + x % 3);
      console.frame();
      if (console.inkey() == "\x1b") return;
    } else if (console.inkeyWaiting() == "\x1b") {
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const CheckOptions options = parse(argc, argv);
  vurn::SdlOptions sdl;
  sdl.mute = !options.sound;
  try {
    std::unique_ptr<vurn::Frontend> frontend = vurn::makeSdlFrontend(sdl);
    int status = 0;
    vurn::Console console(*frontend);
    const double start = console.nowMs();
    try {
      run(console, options);
    } catch (const vurn::ProgramEnd& end) {
      status = end.status;
    }
    const vurn::SdlStats stats = vurn::sdlStats(*frontend);
    std::printf("%.1f s on the %s renderer: %ld frames presented, the first in %.1f ms, "
                "the others %.3f ms each\n",
                (console.nowMs() - start) / 1000.0, stats.renderer.c_str(), stats.presents,
                stats.firstPresentMs,
                stats.presents > 1 ? stats.presentMs / (stats.presents - 1) : 0.0);
    return status;
  } catch (const vurn::ConsoleError& e) {
    std::fprintf(stderr, "vurn_window_check: %s\n", e.what());
    return 1;
  }
}
