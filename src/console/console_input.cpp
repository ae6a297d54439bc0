// Line input: the prompt, the typed line with its echo and Backspace, and the fields it holds.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "console/console.h"
#include "console/keyboard.h"
#include "console/text.h"

namespace vurn {

namespace {

// The longest line the line editor keeps.
constexpr std::size_t maxLineLength = 255;

void trimSpaces(std::string& s) {
  std::size_t first = s.find_first_not_of(' ');
  std::size_t last = s.find_last_not_of(' ');
  s = first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// A numeric field: spaces anywhere are ignored, empty is 0; decimal with an optional sign,
// point and exponent (E or D), or &H hexadecimal / &O octal. Anything else is no number.
std::optional<float> parseNumber(std::string field) {
  std::erase(field, ' ');
  if (field.empty()) return 0.0f;
  for (char& c : field) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const char* begin = field.c_str();
  char* end = nullptr;
  double value = 0;
  if (field.starts_with("&H")) {
    value = static_cast<double>(std::strtol(begin + 2, &end, 16));
    if (end == begin + 2) return std::nullopt;
  } else if (field.starts_with("&O") || field.starts_with("&")) {
    const char* digits = begin + (field[1] == 'O' ? 2 : 1);
    value = static_cast<double>(std::strtol(digits, &end, 8));
    if (end == digits) return std::nullopt;
  } else {
    if (field.find_first_not_of("0123456789+-.ED") != std::string::npos) return std::nullopt;
    std::replace(field.begin(), field.end(), 'D', 'E');
    begin = field.c_str();
    value = std::strtod(begin, &end);
    if (end == begin) return std::nullopt;
  }
  if (*end != '\0' || !std::isfinite(value) || std::fabs(value) > 1.701412e38) return std::nullopt;
  return static_cast<float>(value);
}

// Splits a typed line into the asked fields, or nothing when it must be typed again:
// a bad number, a quoted string followed by more than spaces, too few or too many fields.
std::optional<std::vector<InputValue>> parseFields(const std::string& line,
                                                   const std::vector<InputKind>& kinds) {
  std::vector<InputValue> values;
  std::size_t at = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    std::size_t text = line.find_first_not_of(' ', at);
    if (kinds[i] == InputKind::String && text != std::string::npos && line[text] == '"') {
      std::size_t close = line.find('"', text + 1);
      values.emplace_back(line.substr(text + 1, close == std::string::npos ? std::string::npos
                                                                            : close - text - 1));
      at = close == std::string::npos ? line.size() : line.find_first_not_of(' ', close + 1);
      if (at == std::string::npos) at = line.size();
      if (at < line.size() && line[at] != ',') return std::nullopt;
    } else {
      std::size_t comma = line.find(',', at);
      std::string field = line.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
      at = comma == std::string::npos ? line.size() : comma;
      if (kinds[i] == InputKind::Number) {
        std::optional<float> number = parseNumber(field);
        if (!number) return std::nullopt;
        values.emplace_back(*number);
      } else {
        trimSpaces(field);
        values.emplace_back(field);
      }
    }
    bool last = i + 1 == kinds.size();
    if (last != (at == line.size())) return std::nullopt;  // too many or too few fields
    ++at;                                                   // past the comma
  }
  return values;
}

}  // namespace

std::vector<InputValue> Console::input(std::string_view prompt, bool questionMark,
                                       const std::vector<InputKind>& kinds, InputEnd end) {
  return inputFields(prompt, questionMark, kinds, end, false);
}

std::vector<InputValue> Console::inputFields(std::string_view prompt, bool questionMark,
                                             const std::vector<InputKind>& kinds, InputEnd end,
                                             bool hidden) {
  serviceTraps();
  // One statement from here to the end: the text goes straight to the cursor, and traps
  // pressed meanwhile fire only after it.
  while (true) {
    text_->print(prompt);
    if (questionMark) text_->print("? ");
    std::string line = readLine(hidden);
    std::optional<std::vector<InputValue>> values = parseFields(line, kinds);
    if (values && end == InputEnd::sameLine) return *values;
    text_->endLine();
    if (values) return *values;
    text_->print("?Redo from start");
    text_->endLine();
  }
}

float Console::inputNumber(std::string_view prompt, bool questionMark) {
  return std::get<float>(input(prompt, questionMark, {InputKind::Number})[0]);
}

std::string Console::inputString(std::string_view prompt, bool questionMark, InputEnd end) {
  return std::get<std::string>(input(prompt, questionMark, {InputKind::String}, end)[0]);
}

std::string Console::inputHidden(std::string_view prompt, bool questionMark) {
  return std::get<std::string>(
      inputFields(prompt, questionMark, {InputKind::String}, InputEnd::nextLine, true)[0]);
}

std::string Console::readLine(bool hidden) {
  std::string line;
  while (true) {
    std::string key = keyboard_->poll();
    if (key.empty()) {
      waitInStatement(nowMs() + timing_.waitPollMs, true);
      continue;
    }
    char c = key[0];
    if (c == '\r') break;
    if (c == '\b' && !line.empty()) {
      line.pop_back();
      text_->eraseBack();
    } else if (static_cast<unsigned char>(c) >= 32 && line.size() < maxLineLength) {
      line += c;
      text_->write(hidden ? std::string_view("*") : std::string_view(&c, 1));
    }
  }
  setWaiting(false);
  return line;
}

}  // namespace vurn
