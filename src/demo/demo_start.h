// The demonstration's start-up, once a run: the screen, the sprites, the title with its two
// keys, and the silhouettes.
#pragma once

namespace vurn {

struct Demo;

// F1 (trap 1): hands over to the game program with the demonstration's data and log
// options; the demonstration ends there.
void demoExit(Demo& demo);
// F2 (trap 2): the sound is off for the rest of the run.
void demoSoundOff(Demo& demo);

// Sets up the screen, captures the sprites, shows the title, arms F1 and F2 and loads the
// island outlines and silhouettes while the title stays up.
void startDemo(Demo& demo);

}  // namespace vurn
