// International Morse code on the speaker, as the radio room keys it.
#pragma once

namespace vurn {

class Console;

// The dots and dashes of a letter A..Z or digit 0..9 ("." and "-"), or "" for any other
// character.
const char* morseCode(char ch);

// Plays the code of `ch`, each element to its end: a dot "B32P62", a dash "B10P62". Other
// characters make no sound.
void keyMorse(Console& console, char ch);

}  // namespace vurn
