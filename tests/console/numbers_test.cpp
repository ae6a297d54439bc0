// Rounding, integer division and the printed forms of numbers, case by case.
#include "console/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "console/console.h"
#include "console/seven_digits.h"

namespace vurn {
namespace {

// Pins down how floats become integers and text, mostly through tables of inputs and wanted
// results. Conversions and MOD round halves away from zero, while floorOf goes down. Printing
// works from seven significant digits, either in free form or through a PRINT USING format, where
// a fault is a ConsoleError. The last test compares the quick digit routine with the slower one
// that reads a printed expansion, so the two have to change together.
TEST(Numbers, CintRoundsHalvesAwayFromZero) {
  const std::pair<float, int> cases[] = {{2.5f, 3},  {-2.5f, -3}, {0.5f, 1},     {-0.5f, -1},
                                         {3.5f, 4},  {2.4999f, 2}, {1.5f, 2},   {-1.5f, -2},
                                         {0.0f, 0},  {-0.4f, 0},  {32767.4f, 32767}, {40000.0f, 40000}};
  for (auto [x, want] : cases) EXPECT_EQ(cint(x), want) << x;
}

TEST(Numbers, CintOfTheUnrepresentableStops) {
  // 3e9 lies above the largest 32-bit int, 2147483647, and converting such a float, a NaN or an
  // infinity straight to int would be undefined behaviour. The limit is that of int, not of 16
  // bits: 40000 passes above.
  EXPECT_THROW(cint(3e9f), ConsoleError);
  EXPECT_THROW(cint(std::numeric_limits<float>::quiet_NaN()), ConsoleError);
  EXPECT_THROW(cint(-std::numeric_limits<float>::infinity()), ConsoleError);
}

TEST(Numbers, IntIsTheFloor) {
  EXPECT_EQ(floorOf(2.5f), 2.0f);
  EXPECT_EQ(floorOf(-2.5f), -3.0f);
  // Truncation would give 0 here; the floor of any negative fraction is one lower.
  EXPECT_EQ(floorOf(-0.1f), -1.0f);
  EXPECT_EQ(floorOf(-1.5f), -2.0f);
  // The product is about 4.99998, so it must not be rounded up to 5 before the floor is taken.
  EXPECT_EQ(floorOf(24999.9f * 0.0002f), 4.0f);
}

TEST(Numbers, ModAndIntegerDivisionRoundTheirOperandsFirst) {
  struct Case { float a, b; int mod, div; };
  const Case cases[] = {{17, 3, 2, 5},   {17, -3, 2, -5},  {-17, 3, -2, -5}, {-17, -3, -2, 5},
                        {6.5f, 4, 3, 1}, {2.4f, 2, 0, 1},  {7.5f, 2, 0, 4},  {-2.5f, 1, 0, -3},
                        {450, 360, 90, 1}, {-7, 2, -1, -3}};
  for (const Case& c : cases) {
    EXPECT_EQ(roundedMod(c.a, c.b), c.mod) << c.a << " MOD " << c.b;
    EXPECT_EQ(roundedIntDiv(c.a, c.b), c.div) << c.a << " \\ " << c.b;
  }
}

TEST(Numbers, DivisionByZeroIsNamed) {
  try {
    // The zero check has to follow the rounding, since 0.4 is not zero until it is rounded.
    roundedMod(5, 0.4f);
    FAIL() << "no error";
  } catch (const ConsoleError& e) {
    EXPECT_STREQ(e.what(), "Division by zero");
  }
  EXPECT_THROW(roundedIntDiv(5, 0), ConsoleError);
}

TEST(Numbers, PrintForms) {
  // A sign position comes first, blank unless negative, and a space comes last. Whole numbers stay
  // plain up to seven digits, so 9999999 is written out and 1e7 becomes 1E+07. Small ones stay
  // plain while seven decimal places hold them: 1e-7 fits as .0000001, but 1.5e-7 would need eight
  // and turns to 1.5E-07. Negative zero prints without its sign, and 3.4e38 is capped at
  // 1.701412E+38.
  const std::pair<float, const char*> cases[] = {
      {1.507f, " 1.507 "},        {36040, " 36040 "},       {0.1f + 0.2f, " .3 "},
      {-0.5f, "-.5 "},            {1e7f, " 1E+07 "},        {1234567.8f, " 1234568 "},
      {0.000123f, " .000123 "},   {1e-7f, " .0000001 "},    {1.234567e-4f, " 1.234567E-04 "},
      {1.0f / 3, " .3333333 "},   {2.0f / 3, " .6666667 "}, {100 * 1.1f, " 110 "},
      {9999999, " 9999999 "},     {16777216, " 1.677722E+07 "}, {123456789, " 1.234568E+08 "},
      {1.23e-5f, " .0000123 "},   {1.5e-7f, " 1.5E-07 "},   {-1e-10f, "-1E-10 "},
      {0, " 0 "},                 {-0.0f, " 0 "},           {5, " 5 "},
      {-5, "-5 "},                {3.4e38f, " 1.701412E+38 "}, {1426, " 1426 "},
      {-123.25f, "-123.25 "},     {1e6f, " 1000000 "},      {-2.5e-3f, "-.0025 "}};
  for (auto [v, want] : cases) EXPECT_EQ(formatNumber(v), want) << v;
}

// Seven significant digits; an exact half at the eighth rounds away from zero, never to
// the even digit.
TEST(Numbers, PrintRoundsHalvesAwayFromZero) {
  // These values are exact in binary, so the halves are real ones. Rounding to even would print
  // 123456.2, 1234568 and 12345.62 for 123456.25, 1234568.5 and 12345.625; the neighbours an
  // eighth off a half go to the nearer side.
  const std::pair<float, const char*> cases[] = {
      {123456.25f, " 123456.3 "},  {-123456.25f, "-123456.3 "}, {1234568.5f, " 1234569 "},
      {1234567.5f, " 1234568 "},   {8388606.5f, " 8388607 "},   {12345.625f, " 12345.63 "},
      {1234568.25f, " 1234568 "},  {1234568.375f, " 1234568 "}, {1234568.625f, " 1234569 "}};
  for (auto [v, want] : cases) EXPECT_EQ(formatNumber(v), want) << v;
}

TEST(Numbers, StrHasNoTrailingSpace) {
  EXPECT_EQ(strNumber(5), " 5");
  EXPECT_EQ(strNumber(-0.5f), "-.5");
  EXPECT_THROW(strNumber(std::nanf("")), ConsoleError);
}

TEST(Numbers, PrintUsingNumericFields) {
  struct Case { const char* format; float v; const char* want; };
  // A value too wide for its field is printed whole after a %, and a minus sign takes up a
  // position: -10 overflows "##". The zero before the point gives way to the sign, so -0.5 in
  // "#.##" is "-.50". 1.005f is stored slightly below 1.005, so 1.01 comes out only if rounding
  // starts from the short decimal form and not from the exact binary value. An underscore makes
  // the next character literal, which leaves three places in "_####".
  const Case cases[] = {
      {"##", 0, " 0"},       {"##", 5, " 5"},         {"##", -5, "-5"},      {"##", 0.49f, " 0"},
      {"##", -0.5f, "-1"},   {"##", 9.5f, "10"},      {"##", 99, "99"},      {"##", 99.5f, "%100"},
      {"##", -10, "%-10"},   {"##", 100, "%100"},
      {"###", 7, "  7"},     {"###", -7, " -7"},      {"###", 12.5f, " 13"}, {"###", 999, "999"},
      {"###", -99, "-99"},   {"###", -100, "%-100"},  {"###", 1000, "%1000"},
      {"####", 36, "  36"},  {"####", 1234, "1234"},  {"####", -123, "-123"},
      {"####", -1234, "%-1234"}, {"####", 12345, "%12345"},
      {"######", 36040, " 36040"}, {"######", 123456, "123456"}, {"######", -12345, "-12345"},
      {"######", 1234567, "%1234567"},
      {"###.##", 0, "  0.00"},     {"###.##", 0.5f, "  0.50"},    {"###.##", -0.5f, " -0.50"},
      {"###.##", 3.14159f, "  3.14"}, {"###.##", -3.14159f, " -3.14"}, {"###.##", 0.125f, "  0.13"},
      {"###.##", 999.994f, "999.99"}, {"###.##", 999.995f, "%1000.00"},
      {"###.##", -99.995f, "%-100.00"}, {"###.##", 1234.5f, "%1234.50"},
      {"###.##", 299.999f, "300.00"}, {"###.##", 1.005f, "  1.01"}, {"###.##", 2.675f, "  2.68"},
      {"#.##", 0.5f, "0.50"},  {".##", 0.5f, ".50"},    {"#.##", -0.5f, "-.50"},
      {"##.##", -0.5f, "-0.50"}, {"#.##", -0.001f, "%-0.00"}, {"##.", 3.7f, " 4."},
      {"Score: #### Lives", 1234, "Score: 1234 Lives"}, {"## of ##", 7, " 7 of "},
      {"_#### left", 3, "#  3 left"}};
  for (const Case& c : cases) EXPECT_EQ(formatUsing(c.format, c.v), c.want) << c.format << " " << c.v;
}

TEST(Numbers, PrintUsingStringFields) {
  struct Case { const char* format; const char* s; const char* want; };
  // Each backslash is doubled by C++ escaping. A field spans both backslashes and the blanks
  // between them, so three blanks make five places; longer text is cut and shorter text padded on
  // the right. Output stops at a numeric field that follows.
  const Case cases[] = {{"\\   \\", "ABCDEFGH", "ABCDE"}, {"\\   \\", "AB", "AB   "},
                        {"\\   \\", "", "     "},         {"\\\\", "XYZ", "XY"},
                        {"!", "Yes", "Y"},                {"&", "whole", "whole"},
                        {"\\             \\######", "SHIPS SUNK", "SHIPS SUNK     "},
                        {"Name: \\ \\.", "Jo", "Name: Jo ."}};
  for (const Case& c : cases) EXPECT_EQ(formatUsingString(c.format, c.s), c.want) << c.format;
}

TEST(Numbers, PrintUsingTakesSeveralValuesReusingTheFormat) {
  struct Case { const char* format; std::vector<UsingValue> values; const char* want; };
  const Case cases[] = {
      {"\\             \\######", {std::string("SHIPS SUNK      "), 3.0f}, "SHIPS SUNK          3"},
      {"\\             \\######", {std::string("TOTAL TONNAGE   "), 21500.0f}, "TOTAL TONNAGE   21500"},
      {"Score: #### Lives: ##", {1234.0f, 3.0f}, "Score: 1234 Lives:  3"},
      // The format starts again, its leading text with it, while values remain.
      {"[##]", {1.0f, 22.0f, 3.0f}, "[ 1][22][ 3]"},
      {"\\ \\##;", {std::string("AB"), 5.0f, std::string("CDEF"), 60.0f}, "AB  5;CDE60;"},
      // Output stops at the first field no value is left for, after the text before it.
      {"## of ## left", {7.0f}, " 7 of "},
      {"x##", {std::string("A")}, ""}};
  for (const Case& c : cases) {
    std::string got;
    try {
      // An error's message takes the place of the output, so an unexpected fault shows up in the
      // comparison below and does not end the loop.
      got = formatUsingAll(c.format, c.values);
    } catch (const ConsoleError& e) {
      got = e.what();
    }
    // An empty `want` marks a case that must fail with a type mismatch.
    if (std::string(c.want).empty()) {
      EXPECT_NE(got.find("Type mismatch"), std::string::npos) << c.format;
    } else {
      EXPECT_EQ(got, c.want) << c.format;
    }
  }
  // With no values at all the call is an error, unlike running out of values partway through a
  // format.
  EXPECT_THROW(formatUsingAll("##", {}), ConsoleError);
  // The first value fits its field; the fault comes only when the format starts again for the
  // string.
  EXPECT_THROW(formatUsingAll("##", {1.0f, std::string("B")}), ConsoleError);  // the 2nd value
}

TEST(Numbers, PrintUsingFormatFaultsNameTheFormat) {
  // Returns the text of the error a call throws. Without an error it returns "no error", which
  // contains none of the phrases searched for, so the check fails.
  auto message = [](auto call) {
    try {
      call();
    } catch (const ConsoleError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_NE(message([] { formatUsing("no field", 1); }).find("\"no field\""), std::string::npos);
  EXPECT_NE(message([] { formatUsing("\\ \\##", 1); }).find("Type mismatch"), std::string::npos);
  EXPECT_NE(message([] { formatUsingString("###", "A"); }).find("Type mismatch"), std::string::npos);
}


// The quick digits agree with the printed exact expansion: halves, numbers just either side
// of a half, whole numbers past seven digits, fractions of many binary places, the smallest
// and largest, and a sweep of bit patterns across the whole range.
TEST(SevenDigits, QuickWayAgreesWithThePrintedExpansion) {
  const float cases[] = {0.0f,       1.0f,        0.5f,          123456.25f,  1234568.5f, 9999999.5f,
                         99999995.0f, 16777216.0f, 16777215.0f,  0.1f,        0.0625f,    1.0f / 3,
                         1e-7f,       3.0e-39f,    1.701412e38f, 2.5e15f,     999.75f,    -42.125f,
                         std::nextafter(0.5f, 1.0f), std::nextafter(1234567.5f, 0.0f), 36040.0f, 1426.0f};
  // The sign is not compared: digits and exponent alone decide.
  const auto same = [](float v) {
    const SevenDigits quick = sevenDigits(v);
    const SevenDigits printed = sevenDigitsPrinted(v);
    return quick.digits == printed.digits && quick.exponent == printed.exponent;
  };
  for (float v : cases) EXPECT_TRUE(same(v)) << v;
  // Runs from the smallest normal float up to just below 2^127, about 16,600 patterns. The step is
  // odd, so the low bits of the fraction vary along with the exponent. Infinities and NaNs lie
  // above the upper bound; the one subnormal and the value just past 2^127 are in the list above.
  for (std::uint32_t bits = 0x00800000u; bits < 0x7F000000u; bits += 0x0001F3A7u) {
    float v;
    // Copying the bytes is the defined way to view an integer's bits as a float; a pointer cast
    // would break the aliasing rules.
    std::memcpy(&v, &bits, sizeof v);
    ASSERT_TRUE(same(v)) << v << " (bits " << bits << ")";
  }
}

}  // namespace
}  // namespace vurn
