// The graphics macro language: pen arithmetic, strokes, references and malformed strings.
#include "console/draw_macro.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/graphics.h"
#include "console/screen.h"

namespace vurn {
namespace {

// The string that writes the digits 0 to 9 side by side, captured at start-up as sprites.
constexpr const char* kDigitString =
    "C1R1E1U2H1L1G1D2F1BR4R2L1U4G1BR4E1R1F1G3R3BR2BU1F1R1E1H1E1H1L1G1BR7D3U4G2D1R3BF1BR1R2E1"
    "H1L1H1U1R3BR4G2D1F1R1E1H1BE2BR1R3D1G2D1BR5R1E1H1E1H1L1G1F1G1F1BR5E2U1H1L1G1F1";

class DrawMacroTest : public ::testing::Test {
 protected:
  // The mode is set before any drawing; the pen then starts in the centre of the screen, at (160,
  // 100).
  DrawMacroTest() { screen.setMode(ScreenMode::Graphics320); }

  void draw(std::string_view macro, const MacroRefs& refs = {}) {
    runDrawMacro(g, macro, refs, "test string");
  }
  // Counts the pixels that are not colour 0, so a pixel drawn over twice counts once.
  int lit() const {
    int n = 0;
    for (auto p : screen.pixels()) n += p != 0;
    return n;
  }
  // Gives the message of the fault, or "no error" when the macro runs through. Whatever was drawn
  // before the fault stays on the screen for the test to look at.
  std::string errorOf(std::string_view macro, const MacroRefs& refs = {}) {
    try {
      draw(macro, refs);
    } catch (const ConsoleError& e) {
      return e.what();
    }
    return "no error";
  }

  Screen screen;
  Graphics g{screen};
};

struct PenCase {
  const char* macro;
  long long x;
  long long y;
};

// GoogleTest finds this overload by the argument's type and uses it to describe the case in its
// output.
void PrintTo(const PenCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.macro)) << " ends at (" << c.x << ", " << c.y << ")";
}

class PenPosition : public DrawMacroTest, public ::testing::WithParamInterface<PenCase> {};

TEST_P(PenPosition, EndsWhereTheMacroLeftThePen) {
  // The blank move gives each case the same start without lighting a pixel.
  draw("BM100,100");
  draw(GetParam().macro);
  EXPECT_EQ(g.cursor().x, GetParam().x) << GetParam().macro;
  EXPECT_EQ(g.cursor().y, GetParam().y) << GetParam().macro;
}

// Turned strokes allow for pixels that are not square: under A1, R10 goes up 10 * 5 / 6 = 8
// pixels, and U10 goes left 10 * 6 / 5 = 12. Scale counts in quarters and drops the fraction, so
// S3L5 moves 3 and S2R1 does not move. TA45R10 rounds instead: 5.89 up becomes 6. A sign before
// the x of M makes the move relative, and scaled; without one, the point is taken as it stands,
// even under A1. An A without a number means A0.
INSTANTIATE_TEST_SUITE_P(
    Moves, PenPosition,
    ::testing::Values(PenCase{"A1R10", 100, 92}, PenCase{"A1U10", 88, 100},
                      PenCase{"A3R12U12", 114, 110}, PenCase{"S3L5", 97, 100},
                      PenCase{"NR10D5", 100, 105}, PenCase{"M+10,-5", 110, 95},
                      PenCase{"M10,-5", 10, -5}, PenCase{"u1 0", 100, 90},
                      PenCase{"S5F19G19H19E19", 100, 100}, PenCase{"R-5", 95, 100},
                      PenCase{"S2R1", 100, 100}, PenCase{"S0R7", 107, 100},
                      PenCase{"TA90R10", 100, 92}, PenCase{"TA-90R10", 100, 108},
                      PenCase{"TA45R10", 107, 94}, PenCase{"A2E3", 97, 103},
                      PenCase{"A1;R10A;R10", 110, 92}, PenCase{"s 8 ; r 2", 104, 100},
                      PenCase{"S8M+3,1", 106, 102}, PenCase{"A1M40,50", 40, 50}));

TEST_F(DrawMacroTest, StrokesDrawInThePenColourUnlessBlankAndNComesBack) {
  g.pset(100, 100, 2);  // the last colour used is the pen's colour
  draw("R10");
  // Both ends of a stroke are drawn: x from 100 to 110 is 11 pixels.
  EXPECT_EQ(lit(), 11);
  EXPECT_EQ(screen.pixel(110, 100), 2);
  draw("BD5C3BL4");  // B waits through C for the next move
  EXPECT_EQ(lit(), 11);
  EXPECT_EQ(g.cursor().x, 106);
  draw("ND3U0");
  EXPECT_EQ(screen.pixel(106, 108), 3);
  EXPECT_EQ(screen.pixel(106, 105), 3);  // U0: a dot where the pen came back to
  // ND3 lights y from 105 to 108, four pixels, and the dot of U0 falls on the first of them.
  EXPECT_EQ(lit(), 11 + 4);
  EXPECT_EQ(g.cursor().y, 105);
}

TEST_F(DrawMacroTest, ScaleAndColourComeFromNamedNumbersRoundedHalfAway) {
  MacroRefs refs;
  // 7.5 must become scale 8 and 1.5 colour 2. Cutting off the fraction would give 7 and 1, and the
  // pen would end at 57 instead of 58.
  refs.numbers = {{"scale", 7.5f}, {"colour", 1.5f}, {"tiny", 0.4f}};
  refs.strings = {{"hull", "R4"}};
  draw("BM50,50S=scale;C=colour;Xhull;", refs);
  EXPECT_EQ(g.cursor().x, 58);  // scale 8: a count of 4 is 8 pixels
  EXPECT_EQ(screen.pixel(58, 50), 2);
  draw("S=tiny;R9", refs);  // rounds to 0, drawn unscaled
  EXPECT_EQ(g.cursor().x, 67);
}

TEST_F(DrawMacroTest, PaintsInsideAShape) {
  // The square has sides at 10 and 20 in colour 3, and P2,3 fills with colour 2 from (15, 15)
  // until it meets colour 3. Pixel (5, 5) shows that the fill does not leak out.
  draw("C3BM10,10R10D10L10U10BM15,15P2,3C1R1");
  EXPECT_EQ(screen.pixel(12, 12), 2);
  EXPECT_EQ(screen.pixel(5, 5), 0);
  EXPECT_EQ(screen.pixel(16, 15), 1);
}

// The digits must each stay in the rectangle the start-up captures as that digit's sprite.
TEST_F(DrawMacroTest, DigitStringWritesEachDigitInsideItsRectangle) {
  // First and last columns of each digit's rectangle, both included. The rectangles touch without
  // gaps from 159 to 206, so the first loop can check the whole band at once.
  const int left[] = {159, 164, 168, 172, 177, 182, 187, 192, 197, 202};
  const int right[] = {163, 167, 171, 176, 181, 186, 191, 196, 201, 206};
  draw(kDigitString);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const int p = screen.pixel(x, y);
      if (p == 0) continue;
      EXPECT_EQ(p, 1);
      EXPECT_TRUE(y >= 96 && y <= 100 && x >= 159 && x <= 206) << x << "," << y;
    }
  }
  // Ink in both the top and the bottom row shows that the digit uses its full height and that no
  // rectangle is empty.
  for (int d = 0; d < 10; ++d) {
    bool top = false, bottom = false;
    int count = 0;
    for (int x = left[d]; x <= right[d]; ++x) {
      top = top || screen.pixel(x, 96) != 0;
      bottom = bottom || screen.pixel(x, 100) != 0;
      for (int y = 96; y <= 100; ++y) count += screen.pixel(x, y) != 0;
    }
    EXPECT_TRUE(top && bottom) << "digit " << d << " is not 5 pixels high";
    EXPECT_GE(count, 5) << "digit " << d;
  }
}

// Far off the screen at the largest scale: the pen stays exact and only the part of each
// stroke that comes back onto the screen is drawn (bent onto the edge).
TEST_F(DrawMacroTest, HugeMovesAtTheLargestScaleAreClippedAndExact) {
  draw("BM160,100S255R32767");
  EXPECT_EQ(g.cursor().x, 160 + 2088896);  // trunc(32767 * 255 / 4)
  // The string names no colour and nothing was drawn before, so the pen uses colour 3. The stroke
  // lights the 160 pixels from the centre to the right edge.
  for (int x = 160; x < 320; ++x) EXPECT_EQ(screen.pixel(x, 100), 3);
  EXPECT_EQ(lit(), 160);

  MacroRefs refs;
  refs.strings = {{"far", "R32767D32767R32767D32767"}, {"back", "L32767U32767L32767U32767"}};
  std::string thereAndBack;
  // Each far string must be undone exactly by its back string, even though turned and scaled
  // strokes lose fractions. An error of one pixel in a leg would grow to hundreds over 500 rounds.
  for (int i = 0; i < 500; ++i) thereAndBack += "BXfar;BXback;";
  draw("S255A1" + thereAndBack + "A0BXfar;Xback;", refs);
  EXPECT_EQ(g.cursor().x, 160 + 2088896);
  EXPECT_EQ(g.cursor().y, 100);
}

struct BadString {
  const char* macro;
  const char* fault;
};

void PrintTo(const BadString& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.macro)); }

class MalformedString : public DrawMacroTest, public ::testing::WithParamInterface<BadString> {};

TEST_P(MalformedString, StopsWithAMessageNamingTheStringAndTheFault) {
  MacroRefs refs;
  // A string that runs itself never ends by itself, so only the limit on depth stops it.
  refs.strings = {{"self", "R1Xself;"}};
  refs.numbers = {{"huge", 1e9f}};
  const std::string message = errorOf(GetParam().macro, refs);
  EXPECT_NE(message.find("test string"), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
  EXPECT_NE(message.find("position"), std::string::npos) << message;
}

// Positions count from 1, so the Q of R2Q is at 3. A character that cannot be printed is named by
// its code, as the tab is by 9. The count with thirteen digits must give the same message as
// 32768, not overflow into a number that passes.
INSTANTIATE_TEST_SUITE_P(
    MacroFaults, MalformedString,
    ::testing::Values(BadString{"R2Q", "unknown command 'Q' at position 3"},
                      BadString{"R2,3", "unknown command ','"},
                      BadString{"\tR1", "unknown command character 9"},
                      BadString{"M10", "comma"}, BadString{"M", "M needs a number"},
                      BadString{"S", "S needs a number"}, BadString{"S256", "0 to 255"},
                      BadString{"A4", "0 to 3"}, BadString{"TB", "followed by A"},
                      BadString{"C-1", "negative"}, BadString{"R+", "sign without digits"},
                      BadString{"R32768", "larger than 32767"},
                      BadString{"R9999999999999", "larger than 32767"},
                      BadString{"Xnone;", "unknown string reference 'none'"},
                      BadString{"Xself", "end with ';'"}, BadString{"X;", "without a name"},
                      BadString{"S=none;", "unknown number reference"},
                      BadString{"S=huge;", "out of range"},
                      BadString{"Xself;", "nested more than 16 deep"}));

TEST_F(DrawMacroTest, StrokesBeforeAFaultStayAndNestedFaultsNameTheirString) {
  MacroRefs refs;
  refs.strings = {{"mast", "U3Z"}};
  const std::string message = errorOf("R5Xmast;", refs);
  EXPECT_NE(message.find("test string > Xmast: unknown command 'Z' at position 3"),
            std::string::npos)
      << message;
  // R5 lights 6 pixels and U3 adds 3, since it starts on the last of them. The fault undoes none.
  EXPECT_EQ(lit(), 6 + 3);
}

TEST_F(DrawMacroTest, NestingIsBoundedInDepthAndInWork) {
  MacroRefs refs;
  for (int i = 0; i < 15; ++i) {
    refs.strings["s" + std::to_string(i)] = "R1Xs" + std::to_string(i + 1) + ";";
  }
  refs.strings["s15"] = "R1";
  draw("BM0,0Xs0;", refs);  // sixteen strings deep is allowed
  // Strings s0 to s15 each move one pixel right. The text given to draw is not counted among the
  // sixteen; adding s16 below makes one too many.
  EXPECT_EQ(g.cursor().x, 16);
  refs.strings["s15"] = "Xs16;";
  refs.strings["s16"] = "R1";
  EXPECT_NE(errorOf("Xs0;", refs).find("16 deep"), std::string::npos);

  // Ten strings each running the next ten times would take ten billion moves.
  MacroRefs fan;
  // This nests only eleven deep, within the depth limit, so it takes the limit on work to stop it.
  for (int i = 0; i < 10; ++i) {
    std::string body;
    for (int k = 0; k < 10; ++k) body += "Xf" + std::to_string(i + 1) + ";";
    fan.strings["f" + std::to_string(i)] = body;
  }
  fan.strings["f10"] = "BR1";
  EXPECT_NE(errorOf("Xf0;", fan).find("more than a million"), std::string::npos);

  // A paint may cover the screen: some 100 of them are the most one call makes.
  MacroRefs paints;
  paints.strings["p"] = "P1,2";
  std::string many;
  // At 10000 each, 95 paints count as 950000 and pass, while twice as many come to 1.9 million and
  // are refused.
  for (int k = 0; k < 95; ++k) many += "Xp;";
  draw(many, paints);
  EXPECT_NE(errorOf(many + many, paints).find("a paint counts as 10000"), std::string::npos);
}

TEST_F(DrawMacroTest, EmptyStringDoesNothing) {
  draw("");
  // Blanks and semicolons alone are separators: they move and draw nothing.
  draw(" ; ;");
  EXPECT_EQ(lit(), 0);
  EXPECT_EQ(g.cursor().x, 160);
}

}  // namespace
}  // namespace vurn
