// A single-precision number as the console prints it: its first seven significant decimal
// digits, rounded half away from zero on the exact value.
#pragma once

#include <string>

namespace vurn {

// A magnitude as its 7 significant decimal digits d1..d7 and the exponent of d1.
struct SevenDigits {
  std::string digits;  // exactly 7 characters; all '0' for zero
  int exponent = 0;
};

// Rounded half away from zero at the seventh digit: 123456.25 gives 1234563 (exponent 5).
// The sign is ignored.
SevenDigits sevenDigits(float v);

// The same, always through a formatted print of the exact expansion: slower, and the
// measure the quick way is tested against.
SevenDigits sevenDigitsPrinted(float v);

// Adds 1 to a string of decimal digits, growing it by a digit when all were 9.
void incrementDigits(std::string& n);

}  // namespace vurn
