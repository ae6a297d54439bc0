// The shortest text that reads back as the same single-precision number, as std::to_chars
// gives it: the fewest digits, in fixed or scientific form, whichever is shorter. (The
// browser build's C++ library has no floating-point to_chars and finds the digits through
// printf instead: shortest_float_printf.cpp.)
#pragma once

#include <string>

namespace vurn {

// A finite `value` only.
std::string shortestText(float value);

}  // namespace vurn
