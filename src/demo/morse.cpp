// The Morse code of the letters and digits and the music strings of its dots and dashes.
#include "demo/morse.h"

#include "console/console.h"

namespace vurn {

namespace {

constexpr const char* letterCodes[26] = {
    ".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",   ".---", "-.-",  ".-..", "--",
    "-.",   "---",  ".--.", "--.-", ".-.", "...",  "-",    "..-",  "...-", ".--",  "-..-", "-.--", "--..",
};
constexpr const char* digitCodes[10] = {
    "-----", ".----", "..---", "...--", "....-", ".....", "-....", "--...", "---..", "----.",
};

}  // namespace

const char* morseCode(char ch) {
  if (ch >= 'A' && ch <= 'Z') return letterCodes[ch - 'A'];
  if (ch >= '0' && ch <= '9') return digitCodes[ch - '0'];
  return "";
}

void keyMorse(Console& console, char ch) {
  for (const char* element = morseCode(ch); *element != '\0'; ++element) {
    console.play(*element == '.' ? "B32P62" : "B10P62");
  }
}

}  // namespace vurn
