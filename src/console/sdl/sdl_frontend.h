// The window front end: the picture in a resizable window, the speaker and the keyboard.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "console/frontend.h"
#include "console/window_aids.h"

namespace vurn {

struct SdlOptions {
  int scale = 3;                 // the window starts at 320 x 240 times this
  bool integerScaling = false;   // every screen pixel the same whole number of window pixels
  bool fullscreen = false;       // Alt+Enter switches at any time
  int volume = 60;               // 0..100
  bool mute = false;
  std::string screenshotFolder = ".";  // F12 writes vurn-NNNN.png here
  std::string title = "VURN";
  // The aids (the bridge strip under the picture, F11's key card, the Pause key and the
  // ring on the own boat's dot); none: the window shows the picture alone.
  std::optional<WindowAids> aids;
};

// Opens the window and the audio device (when the audio device cannot be opened the game
// carries on silently). Throws ConsoleError when no window can be opened. Closing the
// window throws ProgramEnd{0} from the next wait.
std::unique_ptr<Frontend> makeSdlFrontend(const SdlOptions& options);

// What a window front end has done: the frames it presented and the time they took.
struct SdlStats {
  std::string renderer;     // the SDL renderer that draws the window
  long presents = 0;
  double firstPresentMs = 0;  // the first frame, which also sets the renderer up
  double presentMs = 0;       // total of the others: converting, uploading and presenting
};
// The statistics of a front end made by makeSdlFrontend (zeros for any other).
SdlStats sdlStats(const Frontend& frontend);

}  // namespace vurn
