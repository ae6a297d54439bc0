// Points, lines, boxes, circles and fills on a bare screen, and a picture for the eye.
#include "console/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "console/console.h"
#include "console/draw_macro.h"
#include "console/screen.h"
#include "golden.h"

namespace vurn {
namespace {

struct Extent {
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN, count = 0;
};

Extent extentOf(const Screen& screen, int value = -1) {
  Extent e;
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      const int p = screen.pixel(x, y);
      if (value < 0 ? p == 0 : p != value) continue;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
      ++e.count;
    }
  }
  return e;
}

class GraphicsTest : public ::testing::Test {
 protected:
  GraphicsTest() { screen.setMode(ScreenMode::Graphics320); }
  Screen screen;
  Graphics g{screen};
};

TEST_F(GraphicsTest, ColoursCapAtTheModesMaximumAndMinusOneIsTheForeground) {
  g.pset(10, 10, 7);
  g.pset(11, 10, -1);
  g.preset(12, 10, 2);
  EXPECT_EQ(g.point(10, 10), 3);
  EXPECT_EQ(g.point(11, 10), 3);
  EXPECT_EQ(g.point(12, 10), 2);
  EXPECT_EQ(g.pen().colour, 2);  // the macro language draws in the last colour used
  EXPECT_THROW(g.pset(1, 1, -2), ConsoleError);

  screen.setMode(ScreenMode::Graphics640);
  g.resetCursor();
  EXPECT_EQ(g.cursor().x, 320);
  g.line(0, 0, 5, 0, -1);
  EXPECT_EQ(g.point(5, 0), 1);
  g.pset(7, 0, 3);
  EXPECT_EQ(g.point(7, 0), 1);
}

TEST_F(GraphicsTest, OffScreenPointsMoveTheCursorOnly) {
  g.pset(-5, 500, 3);
  EXPECT_EQ(g.cursor().x, -5);
  EXPECT_EQ(g.cursor().y, 500);
  EXPECT_EQ(extentOf(screen).count, 0);
  EXPECT_EQ(g.point(-1, 0), -1);
  EXPECT_EQ(g.point(320, 0), -1);
}

TEST_F(GraphicsTest, LinesDrawBothEndsTheSameWhicheverEndComesFirst) {
  g.line(10, 20, 40, 31, 2);
  Screen other;
  other.setMode(ScreenMode::Graphics320);
  Graphics(other).line(40, 31, 10, 20, 2);
  EXPECT_EQ(screen.pixels(), other.pixels());
  EXPECT_EQ(g.point(10, 20), 2);
  EXPECT_EQ(g.point(40, 31), 2);
  EXPECT_EQ(extentOf(screen).count, 31);  // one pixel per column of the longer axis
  EXPECT_EQ(g.cursor().x, 40);
  EXPECT_EQ(g.cursor().y, 31);
}

// The console clamps each end one pixel beyond the screen, so a slanting line with an end
// far away bends onto the screen edge instead of being cut.
TEST_F(GraphicsTest, LineEndsOffTheScreenAreClampedJustBeyondIt) {
  g.line(-100, 50, 100, 50, 3);
  Extent row = extentOf(screen);
  EXPECT_EQ(row.left, 0);
  EXPECT_EQ(row.right, 100);
  EXPECT_EQ(row.count, 101);

  g.boxFill(0, 0, 319, 199, 0);
  g.line(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1);  // clamped to (-1,-1)-(320,200)
  Extent diagonal = extentOf(screen);
  EXPECT_EQ(diagonal.left, 0);
  EXPECT_EQ(diagonal.right, 319);
  EXPECT_EQ(diagonal.top, 0);
  EXPECT_EQ(diagonal.bottom, 199);
  EXPECT_EQ(g.cursor().x, INT_MAX);
}

TEST_F(GraphicsTest, BoxesTakeCornersInAnyOrderAndClip) {
  g.boxFill(30, 25, 10, 5, 1);
  Extent filled = extentOf(screen);
  EXPECT_EQ(filled.left, 10);
  EXPECT_EQ(filled.bottom, 25);
  EXPECT_EQ(filled.count, 21 * 21);

  g.boxFill(310, 190, 400, 400, 2);
  EXPECT_EQ(extentOf(screen, 2).count, 10 * 10);
  g.boxFill(-50, -50, -10, -10, 3);  // wholly off the screen: nothing, not the corner pixel
  EXPECT_EQ(extentOf(screen, 3).count, 0);

  g.box(100, 100, 110, 105, 3);
  EXPECT_EQ(extentOf(screen, 3).count, 2 * 11 + 2 * 4);
  EXPECT_EQ(g.point(105, 102), 0);
}

struct CircleCase {
  int radius;
  float aspect;
  int halfWidth;
  int halfHeight;
};

void PrintTo(const CircleCase& c, std::ostream* os) { *os << "radius " << c.radius << ", aspect " << c.aspect; }

class CircleExtent : public GraphicsTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CircleExtent, LongerRadiusIsRAndTheOtherIsScaledByTheAspect) {
  const CircleCase c = GetParam();
  g.circle(160, 100, c.radius, 3, c.aspect);
  Extent e = extentOf(screen);
  EXPECT_EQ(e.left, 160 - c.halfWidth);
  EXPECT_EQ(e.right, 160 + c.halfWidth);
  EXPECT_EQ(e.top, 100 - c.halfHeight);
  EXPECT_EQ(e.bottom, 100 + c.halfHeight);
  // A closed outline: every row it spans has a pixel on each side of the centre.
  for (int y = e.top; y <= e.bottom; ++y) {
    int leftHalf = 0, rightHalf = 0;
    for (int x = e.left; x <= e.right; ++x) {
      if (screen.pixel(x, y) == 0) continue;
      (x <= 160 ? leftHalf : rightHalf)++;
    }
    EXPECT_GT(leftHalf, 0) << "row " << y;
    EXPECT_GT(rightHalf, 0) << "row " << y;
  }
  EXPECT_EQ(g.cursor().x, 160);
}

INSTANTIATE_TEST_SUITE_P(Aspects, CircleExtent,
                         ::testing::Values(CircleCase{50, 5.0f / 6.0f, 50, 42},
                                           CircleCase{32, 0.9f, 32, 29},
                                           CircleCase{6, 0.9f, 6, 5},
                                           CircleCase{4, 0.8f, 4, 3},
                                           CircleCase{40, 0.25f, 40, 10},
                                           CircleCase{30, 1.0f, 30, 30},
                                           CircleCase{40, 2.0f, 20, 40},
                                           CircleCase{60, 1.2f, 50, 60},
                                           CircleCase{50, 0.9f, 50, 45},
                                           CircleCase{50, 1.0f, 50, 50},
                                           CircleCase{50, 1.1f, 45, 50},
                                           CircleCase{50, 1.5f, 33, 50}));

TEST_F(GraphicsTest, CirclesClipAndRejectBadArguments) {
  g.circle(0, 0, 300, 2, 0.5f);
  g.circle(INT_MAX, INT_MIN, 32767, 2, 1.0f);
  EXPECT_GT(extentOf(screen).count, 0);
  EXPECT_THROW(g.circle(10, 10, -1, 3, 1.0f), ConsoleError);
  EXPECT_THROW(g.circle(10, 10, 40000, 3, 1.0f), ConsoleError);
  EXPECT_THROW(g.circle(10, 10, 5, 3, -0.5f), ConsoleError);
}

// A frame in colour 3 crossed by a line of colour 1, with a small framed hole inside.
class PaintTest : public GraphicsTest {
 protected:
  PaintTest() {
    g.box(20, 20, 120, 80, 3);
    g.line(21, 50, 119, 50, 1);
    g.box(60, 30, 70, 40, 3);
  }
};

TEST_F(PaintTest, FillCrossesOtherColoursAndStopsOnlyAtTheBorder) {
  g.paint(30, 25, 2, 3);
  EXPECT_EQ(g.point(30, 25), 2);
  EXPECT_EQ(g.point(100, 70), 2);   // beyond the colour-1 line
  EXPECT_EQ(g.point(50, 50), 2);    // the line itself is painted over
  EXPECT_EQ(g.point(65, 35), 0);    // the hole stays
  EXPECT_EQ(g.point(60, 35), 3);
  EXPECT_EQ(g.point(10, 10), 0);    // outside the frame
  EXPECT_EQ(g.point(130, 50), 0);
  EXPECT_EQ(extentOf(screen, 2).count, 99 * 59 - 11 * 11);
  EXPECT_EQ(g.cursor().x, 30);
  EXPECT_EQ(g.pen().colour, 2);
}

TEST_F(PaintTest, SeedOnTheBorderOrOffTheScreenPaintsNothing) {
  const auto before = screen.pixels();
  g.paint(20, 50, 2, 3);
  g.paint(-1, 50, 2, 3);
  g.paint(50, 200, 2, 3);
  EXPECT_EQ(screen.pixels(), before);
}

// A band of fill colour from border to border counts as already filled.
TEST_F(PaintTest, ABandOfTheFillColourStopsTheFill) {
  g.line(21, 50, 119, 50, 2);
  g.paint(30, 25, 2, 3);
  EXPECT_EQ(g.point(30, 25), 2);
  EXPECT_EQ(g.point(30, 70), 0);
}

TEST_F(GraphicsTest, FillOfTheWholeScreenAndFillThatIsItsOwnBorder) {
  g.paint(0, 0, 1, 3);
  EXPECT_EQ(extentOf(screen, 1).count, 320 * 200);

  g.boxFill(0, 0, 319, 199, 0);
  g.circle(160, 100, 4, 2, 0.8f);
  g.circle(160, 100, 6, 3, 0.9f);
  g.paint(160, 100, 2, 2);
  EXPECT_EQ(g.point(160, 100), 2);
  EXPECT_EQ(g.point(161, 101), 2);
  EXPECT_EQ(g.point(165, 100), 0);  // between the two rings: outside the inner border
  Extent lamp = extentOf(screen);
  EXPECT_GE(lamp.left, 154);
  EXPECT_LE(lamp.right, 166);
  EXPECT_GE(lamp.top, 94);
  EXPECT_LE(lamp.bottom, 106);
}

// The operations together, against a picture a person has looked at: rings at aspect 5/6,
// a tall and a flat ellipse with a fill between them, a framed fill and macro-drawn digits.
TEST_F(GraphicsTest, DrawsTheTestPicture) {
  screen.setGraphicsColours(8, 1);
  g.box(0, 0, 319, 199, 3);
  for (int r = 10; r <= 60; r += 10) g.circle(70, 70, r, 1 + r / 10 % 3, 5.0f / 6.0f);
  g.circle(220, 70, 50, 3, 1.6f);
  g.circle(220, 70, 50, 2, 0.4f);
  g.paint(220, 70, 1, 2);
  g.box(20, 140, 120, 190, 3);
  g.line(21, 165, 119, 165, 1);
  g.box(60, 150, 70, 160, 3);
  g.paint(30, 145, 2, 3);
  runDrawMacro(g, "BM140,175C1R1E1U2H1L1G1D2F1BR4R2L1U4G1BR4E1R1F1G3R3BR2BU1F1R1E1H1E1H1L1G1"
                  "BR7D3U4G2D1R3BF1BR1R2E1H1L1H1U1R3BR4G2D1F1R1E1H1BE2BR1R3D1G2D1BR5R1E1H1E1H1"
                  "L1G1F1G1F1BR5E2U1H1L1G1F1",
               {}, "digits");
  EXPECT_EQ(compareWithGolden(screen, std::string(VURN_GOLDEN_DIR) + "/graphics_picture.png",
                              std::string(VURN_TEST_OUTPUT) + "/graphics_picture.png"),
            "");
}

}  // namespace
}  // namespace vurn
