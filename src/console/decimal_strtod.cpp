// Reading decimal numbers through strtof and strtod, for the browser build, whose C++
// library has no floating-point from_chars: the text is first held to what from_chars reads
// (strtod would also take spaces, "+" and hexadecimal).
#include "console/decimal.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace vurn {

namespace {

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// [-] digits [. digits] [e [+-] digits], with a digit before or after the point; or
// [-] inf / infinity / nan as from_chars takes them.
bool fromCharsShape(std::string_view t) {
  std::size_t at = t.empty() || t[0] != '-' ? 0 : 1;
  std::string word;
  for (std::size_t i = at; i < t.size(); ++i) word += static_cast<char>(std::tolower(static_cast<unsigned char>(t[i])));
  if (word == "inf" || word == "infinity" || word == "nan") return true;
  std::size_t digits = 0;
  while (at < t.size() && digit(t[at])) ++at, ++digits;
  if (at < t.size() && t[at] == '.') {
    ++at;
    while (at < t.size() && digit(t[at])) ++at, ++digits;
  }
  if (digits == 0) return false;
  if (at < t.size() && (t[at] == 'e' || t[at] == 'E')) {
    ++at;
    if (at < t.size() && (t[at] == '+' || t[at] == '-')) ++at;
    const std::size_t exponentStart = at;
    while (at < t.size() && digit(t[at])) ++at;
    if (at == exponentStart) return false;
  }
  return at == t.size();
}

template <typename Number, typename Read>
bool readWhole(std::string_view text, Number& value, Read read) {
  if (!fromCharsShape(text)) return false;
  const std::string copy(text);
  errno = 0;
  const Number read_value = read(copy.c_str(), nullptr);
  if (errno == ERANGE) return false;
  value = read_value;
  return true;
}

}  // namespace

bool readDecimal(std::string_view text, float& value) { return readWhole(text, value, std::strtof); }
bool readDecimal(std::string_view text, double& value) { return readWhole(text, value, std::strtod); }

}  // namespace vurn
