// The tour's opening: the demonstration's radio message on the game's teleprinter, each
// letter and digit keyed in Morse.
#pragma once

namespace vurn {

struct Demo;

// Types "DEMORD" at the bottom of the black-on-white text screen, scrolling up; a key stops
// it at once. Ends in the graphics mode with background 8 and palette 1.
void runTeletype(Demo& demo);

}  // namespace vurn
