// The text cursor on a bare screen: the font's glyphs, wrapping, zones, SPC/TAB and scrolling.
#include "console/text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/console.h"
#include "console/font.h"
#include "console/screen.h"
#include "screen_text.h"

namespace vurn {
namespace {

using testing::rowText;

// Drives a text cursor that draws characters into a screen's pixels, then checks the result
// through single pixels, through rows read back as text by rowText, and through the cursor's own
// row and column. Rows and columns count from 1 and pixels from 0, with cells 8 pixels square, so
// column c begins at pixel 8 * (c - 1). Each fixture test starts in Graphics320, and a change of
// mode goes through mode(), which sets the screen first and then resets the cursor. The two Font
// tests need no screen and check the glyph table and its parser directly.
class TextTest : public ::testing::Test {
 protected:
  TextTest() { mode(ScreenMode::Graphics320); }
  void mode(ScreenMode m) {
    screen.setMode(m);
    text.reset();
  }
  // Must stay declared before text: members are built in this order, and the cursor is constructed
  // from the screen.
  Screen screen;
  TextCursor text{screen};
};

TEST(Font, DrawsEveryCharacterTheProgramsPrintAndNoTwoAlike) {
  std::set<int> needed = {16, 24, 25, 26, 27};
  for (int c = 32; c <= 126; ++c) needed.insert(c);
  for (int c = 176; c <= 223; ++c) needed.insert(c);
  std::set<Glyph> seen;
  for (int code : needed) {
    EXPECT_TRUE(screenFont().drawn[code]) << code;
    // Space alone may be blank. It still goes into seen, so a second blank glyph among the needed
    // codes fails as a duplicate.
    if (code != 32) {
      EXPECT_NE(glyph(static_cast<unsigned char>(code)), Glyph{}) << code;
    }
    EXPECT_TRUE(seen.insert(glyph(static_cast<unsigned char>(code))).second) << "duplicate " << code;
  }
  EXPECT_EQ(glyph(1), Glyph{});
}

TEST(Font, FaultsNameTheLine) {
  struct Case { const char* text; const char* fault; };
  const Case cases[] = {
      {"#.......\n", "line 1"},
      {": 65\n........\n", "line 2: the band ends"},
      {": 300\n", "\"300\" is not a code"},
      {": 65 66\n........ ........\n........\n", "line 3: fewer glyphs"},
      {": 65\n....#..\n", "\"....#..\" is not 8"},
  };
  for (const Case& c : cases) {
    try {
      parseFont(c.text, "test");
      // Reached only when parseFont accepts the bad font, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.text;
    } catch (const ConsoleError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("font test"), std::string::npos) << e.what();
    }
  }
}

// The panel captures these from row 2, column 2 of a cleared screen; every ink pixel must lie
// inside the rectangle, with the rows and columns the rectangle adds beyond the cells blank.
TEST_F(TextTest, GlyphsFitThePanelsCaptureRectangles) {
  struct Case { std::string text; int x1, y1, x2, y2; };
  // Printing starts at pixel 8,8, so an edge of 7 adds a blank line before the cell. DIESEL fills
  // six cells, x 8 to 55, while an x2 of 13 demands that the cell's last two columns, 14 and 15,
  // hold no ink.
  const Case cases[] = {{"\x10", 7, 7, 13, 16}, {"\x18", 8, 8, 15, 15}, {"\x1a", 7, 8, 14, 16},
                        {"\x19", 8, 8, 14, 15}, {"\x1b", 7, 8, 14, 15}, {"DIESEL", 7, 7, 55, 15},
                        {"  OFF ", 10, 7, 58, 15}, {" ELEC", 7, 7, 55, 15}};
  for (const Case& c : cases) {
    screen.fill(0);
    text.locate(2, 2);
    text.print(c.text);
    int inside = 0;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (screen.pixel(x, y) == 0) continue;
        const bool in = x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
        EXPECT_TRUE(in) << "\"" << c.text << "\" ink at " << x << "," << y;
        inside += in;
      }
    }
    // Without this, a glyph that drew nothing would pass the rectangle check.
    EXPECT_GT(inside, 0) << c.text;
  }
}

TEST_F(TextTest, GraphicsTextOverwritesWholeCellsInColour3On0) {
  // Colour 1 is neither the ink nor the paper expected here, so any pixel the cell left untouched
  // would show up in the set.
  screen.fill(1);
  text.print("A");
  std::set<int> values;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) values.insert(screen.pixel(x, y));
  EXPECT_EQ(values, (std::set<int>{0, 3}));
  EXPECT_EQ(screen.pixel(8, 0), 1);
  mode(ScreenMode::Graphics640);
  text.print("A");
  EXPECT_EQ(rowText(screen, 1), "A");
  EXPECT_EQ(screen.pixel(2, 0), 1);
}

TEST_F(TextTest, TextModesUseTheCurrentColours) {
  mode(ScreenMode::Text80);
  text.setColours(0, 7);
  text.clear();
  EXPECT_EQ(screen.pixel(639, 199), 7);
  text.setColours(14, 9);  // background taken MOD 8
  text.print("W");
  EXPECT_EQ(rowText(screen, 1, 1).substr(0, 1), "W");
  EXPECT_EQ(screen.pixel(1, 0), 14);
  // 9 MOD 8 is 1, seen in a corner pixel that the W leaves as paper.
  EXPECT_EQ(screen.pixel(0, 0), 1);
  EXPECT_THROW(text.setColours(32, 0), ConsoleError);
  EXPECT_THROW(text.setColours(0, 16), ConsoleError);
}

TEST_F(TextTest, ItemsThatDoNotFitStartTheNextRow) {
  // Columns 35 to 40 leave six cells for eleven characters, so the whole item moves down and the
  // cursor ends at column 1 + 11 = 12.
  text.locate(1, 35);
  text.print("HELLO WORLD");
  EXPECT_EQ(rowText(screen, 1), "");
  EXPECT_EQ(rowText(screen, 2), "HELLO WORLD");
  EXPECT_EQ(text.column(), 12);
  // An item that fits exactly stays; one longer than a row runs on from column 1.
  text.locate(5, 31);
  text.print("0123456789");
  EXPECT_EQ(rowText(screen, 5), std::string(30, ' ') + "0123456789");
  text.locate(7, 1);
  text.print(std::string(45, 'X'));
  EXPECT_EQ(rowText(screen, 8), "XXXXX");
  EXPECT_EQ(text.row(), 8);
  EXPECT_EQ(text.column(), 6);
}

TEST_F(TextTest, NoPreBreakOnTheLastRow) {
  // Here the item is split instead: HELLO and its space fill columns 35 to 40, then the cursor
  // goes on at row 24 after a scroll, leaving row 25 in place.
  text.locate(25, 35);
  text.print("HELLO WORLD");
  EXPECT_EQ(rowText(screen, 25), std::string(34, ' ') + "HELLO");
  EXPECT_EQ(rowText(screen, 24), "WORLD");
  EXPECT_EQ(text.row(), 24);
}

TEST_F(TextTest, WritingTheLastColumnLeavesTheCursorPastTheEdge) {
  text.locate(3, 1);
  text.print(std::string(40, 'A'));
  EXPECT_EQ(text.row(), 4);
  EXPECT_EQ(text.column(), 1);
  text.endLine();  // the pending line end, not an empty row
  text.print("B");
  EXPECT_EQ(rowText(screen, 4), "B");
  text.locate(24, 40);
  // The wrap is held back: had it scrolled at once, the C would now be on row 23.
  text.print("C");
  EXPECT_EQ(text.row(), 24);
  EXPECT_EQ(rowText(screen, 24), std::string(39, ' ') + "C");
}

TEST_F(TextTest, CommaZones) {
  struct Case { ScreenMode mode; int from; int row, column; };
  // Zones start every 14 columns, and one that would not fit whole is skipped. At 40 columns the
  // zone at 29 would end at 42, so 15 leads to the next row; at 80 the zone at 71 would end at 84,
  // so 57 does too.
  const Case cases[] = {{ScreenMode::Graphics320, 1, 1, 15},  {ScreenMode::Graphics320, 14, 1, 15},
                        {ScreenMode::Graphics320, 15, 2, 1},  {ScreenMode::Graphics320, 28, 2, 1},
                        {ScreenMode::Text80, 15, 1, 29},      {ScreenMode::Text80, 56, 1, 57},
                        {ScreenMode::Text80, 57, 2, 1},       {ScreenMode::Text40, 40, 2, 1}};
  for (const Case& c : cases) {
    mode(c.mode);
    text.locate(1, c.from);
    text.comma();
    EXPECT_EQ(text.row(), c.row) << "from column " << c.from;
    EXPECT_EQ(text.column(), c.column) << "from column " << c.from;
  }
}

TEST_F(TextTest, SpcAndTab) {
  text.locate(1, 1);
  // The count is taken modulo the width: 45 MOD 40 is 5, and 1 + 5 gives column 6 on the same row.
  text.spc(45);
  EXPECT_EQ(text.column(), 6);
  text.tab(10);
  EXPECT_EQ(text.column(), 10);
  // Column 3 lies behind the cursor at 10, so the tab goes to the next row first.
  text.tab(3);
  EXPECT_EQ(text.row(), 2);
  EXPECT_EQ(text.column(), 3);
  // Zero counts as column 1, which is again behind the cursor.
  text.tab(0);
  EXPECT_EQ(text.row(), 3);
  EXPECT_EQ(text.column(), 1);
  text.tab(45);
  EXPECT_EQ(text.column(), 5);
  text.print("X");
  EXPECT_EQ(rowText(screen, 3), "    X");
}

TEST_F(TextTest, LineEndsBelowRow24ScrollRows1To24Only) {
  // Each row gets its own letter, A to Y, so a scroll shows exactly which rows moved.
  for (int row = 1; row <= 25; ++row) {
    text.locate(row, 1);
    text.print(std::string(1, static_cast<char>('A' + row - 1)));
  }
  text.locate(24, 5);
  text.endLine();
  EXPECT_EQ(rowText(screen, 1), "B");
  EXPECT_EQ(rowText(screen, 23), "X");
  EXPECT_EQ(rowText(screen, 24), "");
  EXPECT_EQ(rowText(screen, 25), "Y");
  EXPECT_EQ(text.row(), 24);
  text.locate(25, 3);
  text.endLine();
  EXPECT_EQ(rowText(screen, 1), "C");
  EXPECT_EQ(rowText(screen, 25), "Y");
  EXPECT_EQ(text.row(), 24);
  EXPECT_EQ(text.column(), 1);
}

TEST_F(TextTest, TextModeScrollClearsWithTheBackground) {
  mode(ScreenMode::Text40);
  text.setColours(0, 7);
  text.clear();
  // Changes the pixels but not the cursor's colours, so only the row cleared by the scroll shows
  // 7, while rows 23 and 25 keep 2.
  screen.fill(2);
  text.locate(24, 1);
  text.endLine();
  EXPECT_EQ(screen.pixel(0, 23 * 8), 7);
  EXPECT_EQ(screen.pixel(0, 22 * 8), 2);
  EXPECT_EQ(screen.pixel(0, 24 * 8), 2);
}

TEST_F(TextTest, LocateChecksTheScreen) {
  EXPECT_THROW(text.locate(26, 1), ConsoleError);
  EXPECT_THROW(text.locate(0, 1), ConsoleError);
  EXPECT_THROW(text.locate(1, 41), ConsoleError);
  mode(ScreenMode::Text80);
  text.locate(25, 80);
  EXPECT_EQ(text.column(), 80);
}

}  // namespace
}  // namespace vurn
