// The teleprinter: the message typed at the bottom of the text screen, keyed in Morse.
#include "pictures/teleprinter.h"

#include <array>

namespace vurn {

namespace {

// International Morse: A..Z, then the digits 0..9.
constexpr std::array<std::string_view, 37> morseTable = {
    "",      ".-",    "-...",  "-.-.",  "-..",   ".",     "..-.",  "--.",   "....",  "..",
    ".---",  "-.-",   ".-..",  "--",    "-.",    "---",   ".--.",  "--.-",  ".-.",   "...",
    "-",     "..-",   "...-",  ".--",   "-..-",  "-.--",  "--..",  "-----", ".----", "..---",
    "...--", "....-", ".....", "-....", "--...", "---..", "----."};

constexpr int paperRow = 24;
constexpr double hiddenCharacterTurns = 340;  // a character not shown still takes its time

// Shows one character of a line, or only its time when the orders are not printed.
void showCharacter(Console& console, char c, const TeleprinterRules& rules) {
  if (rules.printing) {
    console.print(std::string_view(&c, 1));
  } else {
    console.pauseTurns(hiddenCharacterTurns);
  }
  console.pauseTurns(rules.pauseTurns);
}

// Types one line; false when a key stopped it. A line's end ends no screen line: the next
// line runs on after it and only the edge of the screen wraps the text.
bool typeLine(Console& console, std::string line, const TeleprinterRules& rules) {
  while (!line.empty()) {
    const char c = line.front();
    showCharacter(console, c, rules);
    line.erase(0, 1);
    if (!console.inkey().empty()) {
      console.sound(37, 0);
      return false;
    }
    // quirk: the last character of every line is shown but never keyed; kept, as it is part
    // of how the orders sound.
    if (line.empty()) break;
    const int entry = morseEntry(c, rules.signsKeyedAsDigits);
    if (entry == 0 || rules.soundOn == nullptr || *rules.soundOn == 0) continue;
    keyMorse(console, morseCode(entry));
    console.pauseTurns(rules.pauseTurns);
  }
  return true;
}

}  // namespace

std::string_view morseCode(int entry) {
  if (entry < 1 || entry >= static_cast<int>(morseTable.size())) return "";
  return morseTable[static_cast<std::size_t>(entry)];
}

int morseEntry(char c, bool signsKeyedAsDigits) {
  int entry = static_cast<unsigned char>(c) - 64;
  if (entry > -17 && entry < -6) return entry + 43;  // the digits 0..9 take entries 27..36
  if (entry >= 1 && entry <= 26) return entry;
  // quirk: "[", "\", "]", "^", "_", "`" and a..d fall on the digits' entries and are keyed
  // as 0..9; kept in the radio room, whose orders may use them. The tour's teletype does not.
  if (signsKeyedAsDigits && entry >= 27 && entry <= 36) return entry;
  return 0;
}

void keyMorse(Console& console, std::string_view elements) {
  for (char element : elements) console.play(element == '-' ? "B10P62" : "B32P62");
}

std::string withDateTimeGroup(std::string_view heading, std::string_view date, std::string_view time) {
  std::string line(heading.substr(heading.empty() ? 0 : 1));
  line += std::string(12, ' ') + "DTG " + std::string(date.substr(0, 2)) + "/" +
          std::string(time.substr(0, 2)) + std::string(time.substr(3, 2)) + " ZULU";
  return line;
}

void startTeleprinter(Console& console) {
  console.cls();
  console.screenMode(ScreenMode::Text40);
  console.colorText(0, 7, 1);
  console.printLine(paperRow, 1, std::string(40, ' '));
}

bool typeMessage(Console& console, SequentialFile& file, const TeleprinterRules& rules) {
  while (!file.eof()) {
    std::string line = file.readLine();
    if (line.starts_with('@')) line = withDateTimeGroup(line, console.dateString(), console.timeString());
    if (line.empty()) {
      console.endLine();
      console.endLine();
      continue;
    }
    if (!typeLine(console, std::move(line), rules)) return false;
  }
  return true;
}

}  // namespace vurn
