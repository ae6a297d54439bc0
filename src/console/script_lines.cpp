// Splitting a script into its commands and reading key names and numbers.
#include "console/script_lines.h"

#include <charconv>
#include <cmath>

#include "console/console.h"
#include "console/decimal.h"

namespace vurn {

namespace {

// Splits a script into numbered commands and turns their arguments into keys and amounts. The text
// is cut into lines, comments and outer blanks are dropped, and what is left is parted at the
// first blank into word and argument. The parsers throw a ConsoleError that says only what is
// wrong; when they are called from the callback of readScriptLines, it adds the script's name and
// line.
struct NamedKey {
  std::string_view name;
  KeyEvent key;
};

// Names must be in capitals, since the lookup compares them with the name after upper(). A key
// that types a character has scan 0; the arrows have character 0 and are told apart by their scan
// code.
constexpr NamedKey namedKeys[] = {
    {"UP", {0, 72}},    {"DOWN", {0, 80}}, {"LEFT", {0, 75}},      {"RIGHT", {0, 77}},
    {"ESC", {27, 0}},   {"TAB", {9, 0}},   {"ENTER", {13, 0}},     {"BACKSPACE", {8, 0}},
    {"SPACE", {' ', 0}},
};

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The line without its comment.
std::string_view code(std::string_view line) {
  // A "#" inside a word is kept: "shot a#1 # title" becomes "shot a#1 ", and the caller trims the
  // blank at the end.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  }
  return line;
}

}  // namespace

std::vector<ScriptLine> splitScript(std::string_view text) {
  std::vector<ScriptLine> lines;
  int lineNumber = 0;
  while (!text.empty()) {
    // Counted before empty lines are skipped, so that the number matches the line in the script.
    ++lineNumber;
    const std::size_t end = text.find('\n');
    const std::string_view line = trim(code(text.substr(0, end)));
    // A last line without a newline leaves the text empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty()) continue;
    // The line is trimmed and not empty, so a blank can't be its first character and the word is
    // never empty. "wait   500" gives "wait" and "500".
    const std::size_t blank = line.find_first_of(" \t");
    const std::string_view argument = blank == std::string_view::npos ? std::string_view{} : trim(line.substr(blank));
    lines.push_back({lineNumber, std::string(line.substr(0, blank)), std::string(argument)});
  }
  return lines;
}

void readScriptLines(std::string_view text, const std::string& scriptName,
                     const std::function<void(const ScriptLine&)>& read) {
  for (const ScriptLine& line : splitScript(text)) {
    try {
      read(line);
    } catch (const ConsoleError& error) {
      // Lines before the failing one have already been handed over, and the ones after it are not.
      throw ConsoleError(scriptName + ", line " + std::to_string(line.line) + ": " + error.what());
    }
  }
}

KeyEvent parseKey(std::string_view name) {
  // A single character is taken as it stands, before capitals are made, so "d" and "D" are
  // different keys and "F" is the letter.
  if (name.size() == 1) return KeyEvent{name[0], 0};
  const std::string key = upper(name);
  for (const auto& named : namedKeys) {
    if (named.name == key) return named.key;
  }
  if (key.size() <= 3 && key[0] == 'F') {
    int n = 0;
    auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), n);
    if (error == std::errc{} && end == key.data() + key.size() && n >= 1 && n <= 10) {
      // The function keys have consecutive scan codes: F1 gives 59 and F10 gives 68. F0 and F11
      // fail the range check above.
      return KeyEvent{0, 58 + n};
    }
  }
  throw ConsoleError("unknown key \"" + std::string(name) + "\"");
}

std::vector<KeyEvent> typedKeys(std::string_view text) {
  std::vector<KeyEvent> keys;
  for (char ch : text) keys.push_back(KeyEvent{ch, 0});
  return keys;
}

bool readScriptNumber(std::string_view text, double& value) {
  return readDecimal(text, value) && std::isfinite(value);
}

double scriptAmount(std::string_view word, std::string_view argument) {
  // Comes first so that an empty argument is reported as missing and not as a bad number.
  checkArgument(word, argument);
  double amount = 0;
  if (!readScriptNumber(argument, amount) || amount < 0) {
    throw ConsoleError(std::string(word) + " needs a number of at least 0, not \"" + std::string(argument) + "\"");
  }
  return amount;
}

void checkArgument(std::string_view word, std::string_view argument, bool takesNone) {
  if (takesNone && !argument.empty()) throw ConsoleError(std::string(word) + " takes no argument");
  if (!takesNone && argument.empty()) throw ConsoleError(std::string(word) + " needs an argument");
}

}  // namespace vurn
