// Reading a script of keys, waits, screenshots, state dumps and field settings.
#include "shell/script.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "console/console.h"

namespace vurn {

namespace {

// Turns a script's text into a list of commands, giving up at the first line it cannot read.
// parseScript takes one line at a time, strips it, splits the first word from the rest and passes
// both to command, which picks the operation and converts the argument. Failures travel as
// ConsoleError, and parseScript puts the script name and line number in front. The helpers pass
// views into the caller's text, which must stay alive until parseScript returns.
struct NamedKey {
  std::string_view name;
  KeyEvent key;
};

constexpr NamedKey namedKeys[] = {
    {"UP", {0, 72}},    {"DOWN", {0, 80}}, {"LEFT", {0, 75}},      {"RIGHT", {0, 77}},
    {"ESC", {27, 0}},   {"TAB", {9, 0}},   {"ENTER", {13, 0}},     {"BACKSPACE", {8, 0}},
    {"SPACE", {' ', 0}},
};

// Changes a to z and nothing else. parseKey compares the result with namedKeys, so names added
// there must be upper case.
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
  // A hash starts a comment at the line's start or after a blank: "shot a#1" keeps it, "shot a #1"
  // is cut to "shot a ".
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  }
  return line;
}

bool readNumber(std::string_view text, double& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12x" fails; inf and nan, which from_chars accepts, are
  // refused too.
  return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

// A screen by the name the state dump gives it.
ScreenId parseScreenName(std::string_view name) {
  // Relies on playAgain being the last screen: one added after it would not be found.
  for (int id = 0; id <= static_cast<int>(ScreenId::playAgain); ++id) {
    if (name == screenName(static_cast<ScreenId>(id))) return static_cast<ScreenId>(id);
  }
  throw ConsoleError("unknown screen \"" + std::string(name) + "\"");
}

ScriptCommand command(std::string_view word, std::string_view argument, int line) {
  ScriptCommand c;
  c.line = line;
  auto need = [&](bool present) {
    if (!present) throw ConsoleError(std::string(word) + " needs an argument");
  };
  if (word == "key") {
    need(!argument.empty());
    c.op = ScriptOp::key;
    c.keys.push_back(parseKey(argument));
  } else if (word == "type") {
    need(!argument.empty());
    c.op = ScriptOp::type;
    for (char ch : argument) c.keys.push_back(KeyEvent{ch, 0});
  } else if (word == "steps" || word == "wait") {
    need(!argument.empty());
    c.op = word == "steps" ? ScriptOp::steps : ScriptOp::wait;
    if (!readNumber(argument, c.amount) || c.amount < 0) {
      throw ConsoleError(std::string(word) + " needs a number of at least 0, not \"" + std::string(argument) + "\"");
    }
  } else if (word == "shot" || word == "state") {
    need(!argument.empty());
    c.op = word == "shot" ? ScriptOp::shot : ScriptOp::state;
    c.name = argument;
  } else if (word == "set") {
    const std::size_t blank = argument.find_first_of(" \t");
    // Without a blank the field or its number is absent. This check must precede substr(blank),
    // which throws std::out_of_range for npos, and parseScript would not catch that.
    need(blank != std::string_view::npos);
    c.op = ScriptOp::set;
    c.field = parseFieldRef(argument.substr(0, blank));
    double value = 0;
    const std::string_view number = trim(argument.substr(blank));
    if (!readNumber(number, value)) throw ConsoleError("set needs a number, not \"" + std::string(number) + "\"");
    c.value = static_cast<float>(value);
  } else if (word == "screen") {
    need(!argument.empty());
    c.op = ScriptOp::screen;
    c.screen = parseScreenName(argument);
  } else if (word == "idle" || word == "quit") {
    if (!argument.empty()) throw ConsoleError(std::string(word) + " takes no argument");
    c.op = word == "idle" ? ScriptOp::idle : ScriptOp::quit;
  } else {
    throw ConsoleError("unknown command \"" + std::string(word) + "\"");
  }
  return c;
}

}  // namespace

KeyEvent parseKey(std::string_view name) {
  // Comes first so that a single character keeps its case and "F" means the letter.
  if (name.size() == 1) return KeyEvent{name[0], 0};
  const std::string key = upper(name);
  for (const auto& named : namedKeys) {
    if (named.name == key) return named.key;
  }
  // "f10" gives n = 10 and the code 68; "F0" and "F11" end in the error below.
  if (key.size() <= 3 && key[0] == 'F') {
    int n = 0;
    auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), n);
    if (error == std::errc{} && end == key.data() + key.size() && n >= 1 && n <= 10) {
      return KeyEvent{0, 58 + n};
    }
  }
  throw ConsoleError("unknown key \"" + std::string(name) + "\"");
}

std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& scriptName) {
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  while (!text.empty()) {
    // Blank and comment lines count too, so the number in an error matches the script.
    ++lineNumber;
    const std::size_t end = text.find('\n');
    // The comment is cut before trimming, so the blanks in front of it go as well.
    const std::string_view line = trim(code(text.substr(0, end)));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty()) continue;
    const std::size_t blank = line.find_first_of(" \t");
    const std::string_view word = line.substr(0, blank);
    const std::string_view argument = blank == std::string_view::npos ? std::string_view{} : trim(line.substr(blank));
    try {
      commands.push_back(command(word, argument, lineNumber));
      commands.back().script = scriptName;
    } catch (const ConsoleError& error) {
      throw ConsoleError(scriptName + ", line " + std::to_string(lineNumber) + ": " + error.what());
    }
  }
  return commands;
}

}  // namespace vurn
