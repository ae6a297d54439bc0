// The shortest round-trip text of a float through std::to_chars.
#include "console/shortest_float.h"

#include <charconv>

namespace vurn {

std::string shortestText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace vurn
