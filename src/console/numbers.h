// Numbers as the game rounds, divides and prints them (single precision).
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vurn {

// Nearest integer, halves away from zero (CINT). A value beyond the int range or not a
// number stops the program with ConsoleError "Overflow".
int cint(float x);
// The largest whole number not above x (INT).
float floorOf(float x);
// Both operands rounded by cint; the remainder takes the sign of a. b rounding to 0 throws
// ConsoleError "Division by zero".
int roundedMod(float a, float b);
// Both operands rounded by cint; the quotient truncated toward zero ("Division by zero" as above).
int roundedIntDiv(float a, float b);

// PRINT's form of a number: "-" or a sign place, up to 7 significant digits, no leading 0
// before the point, E notation when the digits do not fit, and a trailing space.
std::string formatNumber(float v);
// STR$: the same without the trailing space.
std::string strNumber(float v);
// PRINT USING with a numeric field of '#' and at most one '.', plus the literal text around
// it; "%" in front when the number is too wide. A string field first is a type mismatch.
std::string formatUsing(std::string_view format, float v);
// PRINT USING with a "\  \" (n+2 characters, padded or cut), "!" or "&" field.
std::string formatUsingString(std::string_view format, std::string_view s);

// One value of a PRINT USING list: a number for a '#' field, a string for a string field.
using UsingValue = std::variant<float, std::string>;
// PRINT USING with a list of values: each takes the next field of the format, which starts
// again from its beginning while values remain; the literal text after the last value's
// field, up to the next field, ends the output. A value of the wrong type for its field is a
// type mismatch; an empty list is a missing operand.
std::string formatUsingAll(std::string_view format, const std::vector<UsingValue>& values);

}  // namespace vurn
