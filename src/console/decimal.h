// Reading a decimal number from text the way std::from_chars does: the whole text is the
// number, correctly rounded, with no leading space or "+"; false when it is not a number
// or lies out of the type's range. (The browser build's C++ library has no floating-point
// from_chars and reads through strtod instead: decimal_strtod.cpp.)
#pragma once

#include <string_view>

namespace vurn {

bool readDecimal(std::string_view text, float& value);
bool readDecimal(std::string_view text, double& value);

}  // namespace vurn
