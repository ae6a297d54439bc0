// A manual check of the window: opens it, waits with the console's timed waits, and ends on
// Escape or a window close, printing how many frames it presented and what they cost.
#include <cstdio>
#include <cstring>

#include "console/console.h"
#include "console/sdl/sdl_frontend.h"

int main(int argc, char** argv) {
  // --animate changes the picture every frame, so every frame is presented.
  const bool animate = argc > 1 && std::strcmp(argv[1], "--animate") == 0;
  vurn::SdlOptions options;
  options.mute = true;
  try {
    std::unique_ptr<vurn::Frontend> frontend = vurn::makeSdlFrontend(options);
    int status = 0;
    {
      vurn::Console console(*frontend);
      console.screenMode(vurn::ScreenMode::Graphics320);
      console.colorGraphics(8, 1);
      console.locate(12, 10);
      console.print("ESCAPE ENDS THE CHECK");
      const double start = console.nowMs();
      int x = 0;
      try {
        while (true) {
          if (animate) {
            console.line(x % 320, 0, x % 320, 80, 1 + x % 3);
            ++x;
            console.frame();
            if (console.inkey() == "\x1b") break;
          } else if (console.inkeyWaiting() == "\x1b") {
            break;
          }
        }
      } catch (const vurn::ProgramEnd& end) {
        status = end.status;
      }
      const double seconds = (console.nowMs() - start) / 1000.0;
      vurn::SdlStats stats = vurn::sdlStats(*frontend);
      std::printf("%.1f s, %ld frames presented, %.3f ms a frame\n", seconds, stats.presents,
                  stats.presents > 0 ? stats.presentMs / stats.presents : 0.0);
    }
    return status;
  } catch (const vurn::ConsoleError& e) {
    std::fprintf(stderr, "vurn_window_check: %s\n", e.what());
    return 1;
  }
}
