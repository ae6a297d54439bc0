// The screen and text services through the whole console on the headless front end.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/headless.h"
#include "screen_text.h"

namespace vurn {
namespace {

using testing::rowText;

struct ConsoleScreenTest : ::testing::Test {
  HeadlessFrontend frontend;
  Console console{frontend};
};

TEST_F(ConsoleScreenTest, ModeChangeAndClearBringBothCursorsHome) {
  console.screenMode(ScreenMode::Graphics320);
  console.line(0, 0, 10, 10);
  console.locate(5, 7);
  console.cls();
  EXPECT_EQ(console.row(), 1);
  EXPECT_EQ(console.column(), 1);
  console.draw("R3");  // from the centre, not from the end of the line
  EXPECT_EQ(console.point(163, 100), 3);
  EXPECT_EQ(console.point(10, 10), 0);
  console.locate(3, 3);
  console.screenMode(ScreenMode::Graphics640);
  EXPECT_EQ(console.row(), 1);
  console.draw("R3");
  EXPECT_EQ(console.point(323, 100), 1);
}

TEST_F(ConsoleScreenTest, ColoursBelongToTheirModes) {
  console.screenMode(ScreenMode::Text40);
  EXPECT_THROW(console.colorGraphics(8, 1), ConsoleError);
  console.colorText(0, 7, 1);
  console.cls();
  EXPECT_EQ(console.screen().colourIndex(0, 0), 7);
  EXPECT_EQ(console.screen().border(), 1);
  EXPECT_THROW(console.colorText(0, 7, 16), ConsoleError);
  console.screenMode(ScreenMode::Graphics320);
  EXPECT_THROW(console.colorText(7, 0, 0), ConsoleError);
  EXPECT_THROW(console.colorGraphics(256, 1), ConsoleError);
  console.colorGraphics(8, 1);
  EXPECT_EQ(console.screen().colourIndex(0, 0), 8);
}

TEST_F(ConsoleScreenTest, PrintItemsNumbersAndFields) {
  console.screenMode(ScreenMode::Graphics320);
  console.print("A");
  console.printNumber(5);
  console.printNumber(-5);
  console.printComma();
  console.print("Z");
  console.endLine();
  console.printUsing("\\   \\", "TORPEDOES");
  console.printUsing("##", 24);
  EXPECT_EQ(rowText(console.screen(), 1), "A 5 -5 " + std::string(7, ' ') + "Z");  // Z in column 15
  EXPECT_EQ(rowText(console.screen(), 2), "TORPE24");
  // A formatted field has no look-ahead: it runs over the edge like single characters.
  console.locate(4, 38);
  console.printUsing("####", 1234);
  EXPECT_EQ(rowText(console.screen(), 4), std::string(37, ' ') + "123");
  EXPECT_EQ(rowText(console.screen(), 5), "4");
  // A name and a number through one format; the cursor stays after them.
  console.locate(7, 1);
  console.printUsingAll("\\             \\######", {std::string("COMPLETED       "), 2.0f});
  EXPECT_EQ(rowText(console.screen(), 7), "COMPLETED           2");
  EXPECT_EQ(console.column(), 22);
}

}  // namespace
}  // namespace vurn
