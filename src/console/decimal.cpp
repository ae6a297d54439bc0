// Reading decimal numbers with std::from_chars.
#include "console/decimal.h"

#include <charconv>

namespace vurn {

namespace {

// from_chars also succeeds on a number with text after it, so the end pointer must be checked too:
// "12x" gives false, though value has already become 12.
template <typename Number>
bool readWhole(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

bool readDecimal(std::string_view text, float& value) { return readWhole(text, value); }
bool readDecimal(std::string_view text, double& value) { return readWhole(text, value); }

}  // namespace vurn
