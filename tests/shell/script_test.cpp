// Reading scripts and naming the state's fields: what a scripted run accepts, what it refuses
// and how it says so, and the state dump's shape.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/headless.h"
#include "state/game.h"
#include "game/script.h"
#include "game/state_dump.h"

namespace vurn {
namespace {

// Feeds script text to the parser and checks the commands, keys and refusals that come back, then
// fills a game's state by hand and looks for fragments in the JSON made from it. The parsing tests
// need no console or game, as text and a file name go in and commands or a ConsoleError come out.
// The dump tests share one fixture and write fields both directly and through parsed field names.
TEST(Script, ReadsEveryCommandWithItsLine) {
  const auto commands = parseScript(
      "# a patrol\n"
      "key D\n"
      "\n"
      "key F10   # astern\n"
      "type 25\n"
      "steps 40\n"
      "wait 1500\n"
      "idle\n"
      "shot start\n"
      "state after\n"
      "set damage[6] 1\n"
      "screen log\n"
      "quit\n",
      "patrol.txt");
  // The comment and the blank line yield no command, which leaves 11 from 13 lines. An assertion,
  // not an expectation, because the indexing below would run past a shorter vector.
  ASSERT_EQ(commands.size(), 11u);
  EXPECT_EQ(commands[0].op, ScriptOp::key);
  EXPECT_EQ(commands[0].line, 2);
  EXPECT_EQ(commands[0].keys[0].ch, 'D');
  EXPECT_EQ(commands[1].keys[0].scan, 68);
  EXPECT_EQ(commands[1].line, 4);
  // Typed text becomes one key per character: "25" gives '2' and '5'.
  EXPECT_EQ(commands[2].keys.size(), 2u);
  EXPECT_EQ(commands[3].amount, 40);
  EXPECT_EQ(commands[4].amount, 1500);
  EXPECT_EQ(commands[5].op, ScriptOp::idle);
  EXPECT_EQ(commands[6].name, "start");
  EXPECT_EQ(commands[7].op, ScriptOp::state);
  EXPECT_EQ(commands[8].field.index, (std::vector<int>{6}));
  EXPECT_EQ(commands[8].value, 1);
  EXPECT_EQ(commands[9].screen, ScreenId::log);
  EXPECT_EQ(commands[9].script, "patrol.txt");
  EXPECT_EQ(commands[10].op, ScriptOp::quit);
}

struct KeyCase {
  const char* name;
  char ch;
  int scan;
};

// The character is printed as a number because several cases hold control codes, such as 27 for
// ESC.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.name)) << ": char " << int(c.ch) << ", scan " << c.scan;
}

class KeyNames : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyNames, BecomeTheKeysTheyName) {
  const KeyEvent key = parseKey(GetParam().name);
  EXPECT_EQ(key.ch, GetParam().ch);
  EXPECT_EQ(key.scan, GetParam().scan);
}

// Each case sets either the character or the scan code and leaves the other 0. Function keys count
// up from F1 at 59, so F10 is 59 + 9 = 68.
INSTANTIATE_TEST_SUITE_P(Names, KeyNames,
                         ::testing::Values(KeyCase{"D", 'D', 0}, KeyCase{"5", '5', 0}, KeyCase{"F1", 0, 59},
                                           KeyCase{"F10", 0, 68}, KeyCase{"UP", 0, 72}, KeyCase{"LEFT", 0, 75},
                                           KeyCase{"RIGHT", 0, 77}, KeyCase{"DOWN", 0, 80},
                                           KeyCase{"ESC", 27, 0}, KeyCase{"TAB", 9, 0}, KeyCase{"ENTER", 13, 0},
                                           KeyCase{"BACKSPACE", 8, 0}, KeyCase{"SPACE", ' ', 0}));

struct BadLine {
  const char* line;
  const char* message;
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.line)); }

class BadScripts : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScripts, NameTheLineAndTheFault) {
  // A good command and a comment come first, so the faulty line is the third and the comment must
  // be counted to report it rightly.
  const std::string script = std::string("key D\n# fine so far\n") + GetParam().line + "\n";
  try {
    parseScript(script, "run.txt");
    FAIL() << "accepted " << GetParam().line;
  } catch (const ConsoleError& error) {
    EXPECT_EQ(std::string(error.what()), std::string("run.txt, line 3: ") + GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadScripts,
    ::testing::Values(BadLine{"jump 3", "unknown command \"jump\""}, BadLine{"key F11", "unknown key \"F11\""},
                      BadLine{"key", "key needs an argument"}, BadLine{"steps many", "steps needs a number of at least 0, not \"many\""},
                      BadLine{"wait -5", "wait needs a number of at least 0, not \"-5\""},
                      BadLine{"idle now", "idle takes no argument"},
                      BadLine{"screen bridge", "unknown screen \"bridge\""},
                      BadLine{"set boatZ 1", "field \"boatZ\": no such field"},
                      BadLine{"set damage[9] 1", "field \"damage[9]\": index 9 is outside 0..8"},
                      BadLine{"set damage 1", "field \"damage\": takes 1 index, not 0"},
                      BadLine{"set route[1][2] 1", "field \"route[1][2]\": takes 3 indices, not 2"},
                      BadLine{"set key 1", "field \"key\": not a numeric field"},
                      BadLine{"set damage[x] 1", "field \"damage[x]\": the index \"x\" is not a whole number"},
                      BadLine{"set boatX fast", "set needs a number, not \"fast\""},
                      BadLine{"set boatX", "set needs an argument"}));

// Members are constructed in the order declared: the console takes the frontend, and the game
// takes the console and the state, so game has to stay last.
class StateDump : public ::testing::Test {
 protected:
  HeadlessFrontend frontend;
  Console console{frontend};
  GameState state;
  Game game{console, state};
};

TEST_F(StateDump, WritesTablesFromIndexZeroAndTheRunsCounters) {
  state.compartments.damage[6] = 1;
  fieldValue(state, parseFieldRef("route[3][2][1]")) = 7500.5f;
  // 1.507 has no exact float form; the dump must still give the short 1.507 and not the digits of
  // the nearest float.
  fieldValue(state, parseFieldRef("heading")) = 1.507f;
  // The length is given because the string starts with a zero character, at which a plain C string
  // would end and leave the key empty.
  state.screenState.key = std::string("\0H", 2);
  game.screen = ScreenId::controlRoom;
  game.steps = 12;
  game.passes = 13;
  const std::string json = stateJson(game);
  EXPECT_NE(json.find("\"damage\": [0,0,0,0,0,0,1,0,0]"), std::string::npos);
  // The last index picks the place in the innermost row, so route[3][2][1] is the second of four
  // numbers.
  EXPECT_NE(json.find("[0,7500.5,0,0]"), std::string::npos);
  EXPECT_NE(json.find("\"heading\": 1.507,"), std::string::npos);
  EXPECT_NE(json.find("\"key\": \"\\u0000H\""), std::string::npos);
  // The chart's password is a secret of the program, never written out.
  EXPECT_EQ(json.find("chartPassword"), std::string::npos);
  EXPECT_EQ(json.find("KWIM"), std::string::npos);
  EXPECT_NE(json.find("\"screen\": \"controlRoom\""), std::string::npos);
  EXPECT_NE(json.find("\"steps\": 12"), std::string::npos);
  EXPECT_NE(json.find("\"passes\": 13"), std::string::npos);
  EXPECT_NE(json.find("\"quadrantTable\": [[0,0,0,0,0,0,0],"), std::string::npos);
}

}  // namespace
}  // namespace vurn
