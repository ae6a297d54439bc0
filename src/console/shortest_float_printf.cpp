// The shortest round-trip text of a float through printf, for the browser build: the
// fewest significant digits that read back as the value, then the shorter of the fixed and
// the scientific form (fixed on a tie), as std::to_chars chooses.
#include "console/shortest_float.h"

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vurn {

namespace {

// "-", the digits without the point, and the decimal exponent of the first digit.
struct Digits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Digits shortestDigits(float value) {
  char text[48];
  for (int precision = 1; precision <= 9; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  Digits d;
  const char* c = text;
  if (*c == '-') d.negative = true, ++c;
  for (; *c != 'e'; ++c) {
    if (*c != '.') d.digits += *c;
  }
  d.exponent = std::atoi(c + 1);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// A whole number in fixed form takes as many characters with its exact digits as with the
// shortest digits and zeros, and to_chars then gives the exact ones (the nearer text).
std::string fixedForm(const Digits& d, float value) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent >= count - 1) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", std::fabs(static_cast<double>(value)));
    return text;
  }
  if (d.exponent >= 0) return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
  return "0." + std::string(-d.exponent - 1, '0') + d.digits;
}

std::string scientificForm(const Digits& d) {
  std::string out = d.digits.substr(0, 1);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
  out += d.exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) out += '0';
  return out + std::to_string(magnitude);
}

}  // namespace

std::string shortestText(float value) {
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const Digits d = shortestDigits(value);
  const std::string fixed = fixedForm(d, value);
  const std::string scientific = scientificForm(d);
  return (d.negative ? "-" : "") + (scientific.size() < fixed.size() ? scientific : fixed);
}

}  // namespace vurn
