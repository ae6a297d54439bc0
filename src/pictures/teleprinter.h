// The teleprinter: a radio message typed a character at a time at the bottom of the text
// screen, its letters and digits keyed in Morse on the speaker. Needs only the console, so
// the radio room and the demonstration's teletype type alike.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace vurn {

// How a message is typed; the radio room and the tour's teletype differ only in these.
struct TeleprinterRules {
  bool printing = true;         // false: nothing shown, a pause of 340 turns a character instead
  double pauseTurns = 0;        // after each character shown and after each one keyed
  bool signsKeyedAsDigits = true;  // the six signs after Z and a..d keyed as the digits 0..9
  const float* soundOn = nullptr;  // read afresh for every character: 0 keys nothing
};

// The dots and dashes of entry 1..36 of the Morse table: A..Z, then 0..9 ("" outside).
std::string_view morseCode(int entry);

// The Morse entry a character is keyed as under `rules`, or 0 when it stays silent.
int morseEntry(char c, bool signsKeyedAsDigits);

// Plays a dot ("B32P62") or a dash ("B10P62") for each element, each to its end.
void keyMorse(Console& console, std::string_view elements);

// A heading line "@TEXT" becomes TEXT, twelve spaces and the date-time group of the
// moment: "DTG " month "/" hour minutes " ZULU", from the clock's date and time strings.
std::string withDateTimeGroup(std::string_view heading, std::string_view date, std::string_view time);

// Clears into the 40-column text mode, black on white with a blue border, and feeds one line
// of paper at row 24, so the message types on the bottom row and scrolls up.
void startTeleprinter(Console& console);

// Types the lines of `file` to its end. Returns false as soon as a key is pressed (the key is
// used up and the speaker silenced), true at the end of the message.
bool typeMessage(Console& console, SequentialFile& file, const TeleprinterRules& rules);

}  // namespace vurn
