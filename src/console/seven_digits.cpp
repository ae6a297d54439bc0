// The seven significant digits of a single-precision number, exactly rounded.
#include "console/seven_digits.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace vurn {

namespace {

// A float's exact decimal expansion is finite; this many digits reach past the last digit
// that can decide a half, so the digit after the seventh tells round up or down exactly.
constexpr int exactDigits = 120;

// Rounds the leading digits of an exact expansion to seven: the eighth digit decides, as
// every digit after it only adds less than a unit of it.
SevenDigits roundedToSeven(const std::string& leading, int exponent) {
  SevenDigits d;
  d.digits = leading.substr(0, 7);
  d.digits.resize(7, '0');
  d.exponent = exponent;
  if (leading.size() > 7 && leading[7] >= '5') {
    incrementDigits(d.digits);
    if (d.digits.size() > 7) {  // 9999999.5 becomes 1000000E+1
      d.digits.pop_back();
      ++d.exponent;
    }
  }
  return d;
}

// The decimal digits of a 128-bit integer.
std::string digitsOf(unsigned __int128 n) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n != 0);
  return text;
}

// The exact expansion of most numbers the game prints, without a formatted print: x, with k
// binary places, is m / 2^k for a whole m, that is m x 5^k / 10^k. Up to 27 places and m
// below 2^53 the product fits in 128 bits; other numbers (the very small, the very large)
// give nothing here.
std::optional<SevenDigits> quickSevenDigits(double x) {
  if (x == 0) return SevenDigits{"0000000", 0};
  double m = x;
  int places = 0;
  while (m != std::floor(m)) {
    if (++places > 27) return std::nullopt;
    m *= 2;  // exact: doubling a double only moves its exponent
  }
  if (m >= 9007199254740992.0) return std::nullopt;  // 2^53
  unsigned __int128 n = static_cast<unsigned long long>(m);
  for (int i = 0; i < places; ++i) n *= 5;
  const std::string digits = digitsOf(n);
  return roundedToSeven(digits, static_cast<int>(digits.size()) - 1 - places);
}

}  // namespace

SevenDigits sevenDigits(float v) {
  if (std::optional<SevenDigits> quick = quickSevenDigits(std::fabs(static_cast<double>(v)))) return *quick;
  return sevenDigitsPrinted(v);
}

SevenDigits sevenDigitsPrinted(float v) {
  char buffer[exactDigits + 16];
  std::snprintf(buffer, sizeof buffer, "%.*e", exactDigits, std::fabs(static_cast<double>(v)));
  const std::string text = buffer;  // "d.ddd...de+XX"
  const int exponent = std::stoi(text.substr(text.find('e') + 1));
  return roundedToSeven(text.substr(0, 1) + text.substr(2, 7), exponent);
}

void incrementDigits(std::string& n) {
  for (std::size_t i = n.size(); i-- > 0;) {
    if (n[i] != '9') {
      ++n[i];
      return;
    }
    n[i] = '0';
  }
  n.insert(n.begin(), '1');
}

}  // namespace vurn
