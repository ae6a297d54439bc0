// Line input: fields by type, "?Redo from start", Return alone, Backspace and the echo.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "console/console.h"
#include "console/headless.h"

namespace vurn {
namespace {

// A console whose keyboard types `script` one key a wait, as a person at the keys would.
class TypedConsole {
 public:
  // The callback keeps a pointer to this object, so a copied or moved console would go on typing
  // from the old one's script. Once the script is used up a wait presses nothing, so each script
  // has to end with the Return that completes the read.
  explicit TypedConsole(std::string script) : script_(std::move(script)) {
    frontend.onWait = [this] {
      if (at_ < script_.size()) frontend.pressKey({script_[at_++], 0});
    };
  }
  // False after a read means it returned too early, for instance by accepting a line that should
  // have been refused.
  bool typedAll() const { return at_ == script_.size(); }

  // Declared before the console because members are built in this order and the console is
  // constructed from it.
  HeadlessFrontend frontend;
  Console console{frontend};

 private:
  std::string script_;
  std::size_t at_ = 0;
};

// The order fixes the result's types: the first value holds a float and the second a string, and
// std::get throws if they differ.
const std::vector<InputKind> numberAndString = {InputKind::Number, InputKind::String};

struct FieldCase {
  const char* typed;  // lines ended by \r; all but the last are refused
  float number;
  const char* text;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.typed)) << " gives " << c.number << ", "
      << ::testing::PrintToString(std::string(c.text));
}

class InputFields : public ::testing::TestWithParam<FieldCase> {};

// A refused line does not end the read. With "12abc,x\r7,y\r" the first Return leads to a redo and
// the same call goes on to return 7 and "y"; had the first line been taken, typedAll would be
// false because "7,y\r" was never typed.
TEST_P(InputFields, AreReadByType) {
  TypedConsole typing(GetParam().typed);
  std::vector<InputValue> values = typing.console.input("", true, numberAndString);
  EXPECT_TRUE(typing.typedAll());
  ASSERT_EQ(values.size(), 2u);
  EXPECT_FLOAT_EQ(std::get<float>(values[0]), GetParam().number);
  EXPECT_EQ(std::get<std::string>(values[1]), GetParam().text);
}

// A lone comma makes two empty fields and is accepted, while Return alone makes too few for two
// fields and is refused. After a closing quote spaces are allowed, but another character such as
// the r in "q"r spoils the line.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputFields,
    ::testing::Values(FieldCase{"12,ab\r", 12, "ab"},
                      FieldCase{" 1 2 ,  a b  \r", 12, "a b"},       // spaces inside a number go
                      FieldCase{"-.5e-2,x\r", -0.005f, "x"},
                      FieldCase{"+5,ab\"cd\r", 5, "ab\"cd"},
                      FieldCase{"&H10,\"a,b\"  \r", 16, "a,b"},       // quotes keep a comma
                      FieldCase{",\r", 0, ""},                         // empty fields: 0 and ""
                      FieldCase{"12abc,x\r7,y\r", 7, "y"},             // not a number: redo
                      FieldCase{"5\r6,z\r", 6, "z"},                   // too few fields
                      FieldCase{"1,2,3\r4,w\r", 4, "w"},               // too many
                      FieldCase{"1,\"q\"r\r2,\"q\"\r", 2, "q"},        // junk after the quote
                      FieldCase{"\r3,v\r", 3, "v"}));                  // Return alone, two fields

// With a single field an empty line is a valid answer, unlike the two-field row above that has to
// be typed again.
TEST(Input, ReturnAloneGivesZeroOrTheEmptyString) {
  TypedConsole number("\r");
  EXPECT_EQ(number.console.inputNumber("SPEED"), 0.0f);
  TypedConsole text("\r");
  EXPECT_EQ(text.console.inputString("NAME"), "");
}

TEST(Input, BackspaceEditsTheLineAndTheScreen) {
  // The first two Backspaces remove 9 and 1, and the third meets an empty line and must not eat
  // into the prompt. Then 25 loses its 5 and gains a 2, giving 22. Equal pixels prove that the
  // screen was edited along with the value.
  TypedConsole edited("19\b\b\b25\b2\r");
  TypedConsole straight("22\r");
  EXPECT_EQ(edited.console.inputNumber("DEPTH"), 22.0f);
  EXPECT_EQ(straight.console.inputNumber("DEPTH"), 22.0f);
  EXPECT_EQ(edited.console.screen().pixels(), straight.console.screen().pixels());
  EXPECT_EQ(edited.console.row(), 2);
  EXPECT_EQ(edited.console.column(), 1);
}

// Typed up to the last column of row 24 or 25, the cursor stands past the edge; Backspace
// erases that row's last cell, not the row above.
class BackspaceAtTheEdge : public ::testing::TestWithParam<int> {};

// X lands in column 39 and Y in column 40, so two Backspaces must bring the cursor back to column
// 39 for the 7. The other console types only the 7; any cell wrongly erased or left behind makes
// the pixels differ. The empty prompt without a question mark keeps the typing at column 39.
TEST_P(BackspaceAtTheEdge, ErasesTheLastCellOfItsOwnRow) {
  const int row = GetParam();
  TypedConsole edited("XY\b\b7\r");
  TypedConsole straight("7\r");
  for (Console* console : {&edited.console, &straight.console}) {
    console->locate(row - 1, 40);
    console->print("Z");  // the cell a wrong Backspace would blank
    console->locate(row, 39);
  }
  EXPECT_EQ(edited.console.inputNumber("", false), 7.0f);
  EXPECT_EQ(straight.console.inputNumber("", false), 7.0f);
  EXPECT_EQ(edited.console.screen().pixels(), straight.console.screen().pixels());
}

INSTANTIATE_TEST_SUITE_P(Rows, BackspaceAtTheEdge, ::testing::Values(23, 24, 25));

TEST(Input, ABadLineIsAnsweredWithRedoFromStartAndThePromptAgain) {
  TypedConsole typing("X\r5\r");
  EXPECT_EQ(typing.console.inputNumber("ENTER NEW SUB COORDINATES (X,Y):", false), 5.0f);

  // The expected picture is printed on a second console without any input, so the comparison
  // covers the echoed X, the message and the repeated prompt together. Three ended lines from row
  // 1 leave the cursor on row 4.
  HeadlessFrontend frontend;
  Console expected(frontend);
  for (const char* line : {"ENTER NEW SUB COORDINATES (X,Y):X", "?Redo from start",
                           "ENTER NEW SUB COORDINATES (X,Y):5"}) {
    expected.print(line);
    expected.endLine();
  }
  EXPECT_EQ(typing.console.screen().pixels(), expected.screen().pixels());
  EXPECT_EQ(typing.console.row(), 4);
}

TEST(Input, TheQuestionMarkFollowsThePromptUnlessTheBarePromptIsAsked) {
  TypedConsole typing("1\r");
  typing.console.inputNumber("SPEED");
  HeadlessFrontend frontend;
  Console expected(frontend);
  // No line end is needed here although the typed line had one: moving to the next row changes no
  // pixel.
  expected.print("SPEED? 1");
  EXPECT_EQ(typing.console.screen().pixels(), expected.screen().pixels());
}

// The X is echoed as an asterisk and then erased, so four asterisks remain for the four letters
// returned. The question mark belongs to the prompt text, and false keeps a second one from being
// added.
TEST(Input, AHiddenLineEchoesAsterisksAndStillEdits) {
  TypedConsole typing("KWX\bIM\r");
  EXPECT_EQ(typing.console.inputHidden("PASSWORD?", false), "KWIM");
  HeadlessFrontend frontend;
  Console expected(frontend);
  expected.print("PASSWORD?****");
  expected.endLine();
  EXPECT_EQ(typing.console.screen().pixels(), expected.screen().pixels());
}

TEST(Input, AnswerCanLeaveTheCursorOnTheLine) {
  TypedConsole typing("YES\r");
  typing.console.locate(4, 1);
  // Return ends the read without moving down. The prompt with its "? " takes 8 columns and the
  // answer 3, so the next character goes to column 12.
  EXPECT_EQ(typing.console.inputString("REVIEW", true, InputEnd::sameLine), "YES");
  EXPECT_EQ(typing.console.row(), 4);
  EXPECT_EQ(typing.console.column(), 12);  // just after "REVIEW? YES"
  typing.console.print("!");

  HeadlessFrontend frontend;
  Console expected(frontend);
  expected.locate(4, 1);
  expected.print("REVIEW? YES!");
  EXPECT_EQ(typing.console.screen().pixels(), expected.screen().pixels());
}

TEST(Input, TellsTheFrontEndItWaitsForKeysUntilReturn) {
  TypedConsole typing("AB\r");
  std::vector<bool> seen;
  // The script's own callback is copied before it is replaced, so that the new one can note the
  // waiting flag first and then still type the key.
  auto type = typing.frontend.onWait;
  typing.frontend.onWait = [&] {
    seen.push_back(typing.frontend.waiting());
    type();
  };
  typing.console.inputString("", false);
  EXPECT_FALSE(typing.frontend.waiting());
  // Three keys need at least three waits; more are allowed. This check must stop the test, since
  // back() on an empty vector is undefined.
  ASSERT_GE(seen.size(), 3u);
  EXPECT_TRUE(seen.back());
}

TEST(Input, TrapsPressedWhileTypingFireAfterTheLine) {
  HeadlessFrontend frontend;
  Console console(frontend);
  std::string order;
  console.onKey(6, [&] { order += "F6;"; });
  console.keyTrap(6, TrapState::On);
  // Scan code 64 is F6, pressed between the two digits. The result 42 shows that it neither broke
  // the number nor ended the line.
  std::vector<KeyEvent> keys = {{'4', 0}, {0, 64}, {'2', 0}, {'\r', 0}};
  std::size_t at = 0;
  frontend.onWait = [&] {
    if (at < keys.size()) frontend.pressKey(keys[at++]);
  };
  float value = console.inputNumber("");
  // Written between the read and the servicing, so a handler that ran during the input would put
  // "F6;" in front of it.
  order += "read;";
  console.serviceTraps();
  EXPECT_EQ(value, 42.0f);
  EXPECT_EQ(order, "read;F6;");
}

}  // namespace
}  // namespace vurn
