// The browser build reads and writes decimals through strtod and printf, where the desktop
// uses from_chars and to_chars: both must give the same numbers and the same text, or a
// state dump or a data file would differ between the two.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "console/decimal.h"
#include "console/shortest_float.h"

namespace vurn {
namespace {

std::string toChars(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

float fromBits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(WebNumberText, ShortestTextIsToCharsOverTheWholeRange) {
  const float cases[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 100.0f, 1e7f, 1.5e7f, 123456789.0f, 1e10f,
                         1e-5f, 0.0001f, 3.14159f, 6.28f, 1426.0f, 36040.0f, 1e38f, 1e-45f, -2000.0f};
  for (float v : cases) EXPECT_EQ(shortestText(v), toChars(v)) << toChars(v);
  std::mt19937 random(1);
  for (int i = 0; i < 200000; ++i) {
    const float v = fromBits(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(v)) continue;
    ASSERT_EQ(shortestText(v), toChars(v));
  }
}

TEST(WebNumberText, ReadDecimalTakesWhatFromCharsTakes) {
  const char* texts[] = {"0",   "12",   "-3.5", ".5",  "5.",   "1e3", "1E-2", "2.5e+1", "+1", " 1", "1 ",
                         "1e",  "e1",   ".",    "-",   "0x10", "1,5", "",     "inf",    "nan", "1e99",
                         "7E5", "1426", "0.1",  "1e39",  "3.4e38", "1e-60"};
  auto same = [](std::string_view t, auto want) {
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), want);
    const bool wanted = error == std::errc{} && end == t.data() + t.size();
    decltype(want) got = 0;
    ASSERT_EQ(readDecimal(t, got), wanted) << '"' << t << '"';
    if (wanted && !std::isnan(want)) {
      EXPECT_EQ(got, want) << t;
    }
  };
  for (const char* text : texts) {
    same(text, 0.0);
    same(text, 0.0f);
  }
}

}  // namespace
}  // namespace vurn
