// The key queue and the fourteen key traps: on, off, held, and handlers that throw.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "console/keyboard.h"

namespace vurn {
namespace {

// Special keys carry character 0 and are told apart by the scan code alone.
const KeyEvent f1{0, 59};
const KeyEvent f6{0, 64};
const KeyEvent up{0, 72};
const KeyEvent down{0, 80};

// Built from a count and a character because a "\0" literal would be read as an empty string and
// lose the leading zero.
std::string extended(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }

TEST(Keyboard, PollGivesCharactersAndExtendedKeysInOrderAndKeepsFifteen) {
  Keyboard keyboard;
  keyboard.press({'A', 0});
  keyboard.press(f1);   // untrapped: reaches the poll as character 0 and its scan code
  keyboard.press({0, 77});
  EXPECT_EQ(keyboard.poll(), "A");
  EXPECT_EQ(keyboard.poll(), extended(59));
  EXPECT_EQ(keyboard.poll(), extended(77));
  EXPECT_EQ(keyboard.poll(), "");

  // Twenty keys, a to t, meet a queue of fifteen: the first fifteen stay and p to t are dropped,
  // so a full queue refuses new keys instead of pushing out old ones.
  for (int i = 0; i < 20; ++i) keyboard.press({static_cast<char>('a' + i), 0});
  std::string typed;
  while (keyboard.hasKey()) typed += keyboard.poll();
  EXPECT_EQ(typed, "abcdefghijklmno");
}

// The function keys run in step, scan code less 58: 59 gives 1 and 68 gives 10. The cursor keys
// follow as up, left, right and down, and 0 means that a key has no trap.
TEST(Keyboard, EachTrapBelongsToItsKey) {
  EXPECT_EQ(Keyboard::trapForScan(59), 1);
  EXPECT_EQ(Keyboard::trapForScan(68), 10);
  EXPECT_EQ(Keyboard::trapForScan(72), 11);
  EXPECT_EQ(Keyboard::trapForScan(75), 12);
  EXPECT_EQ(Keyboard::trapForScan(77), 13);
  EXPECT_EQ(Keyboard::trapForScan(80), 14);
  EXPECT_EQ(Keyboard::trapForScan(76), 0);
}

class TrapTest : public ::testing::Test {
 protected:
  // The number is captured by value, so traps armed in a loop each record their own, and the list
  // keeps the order in which the handlers ran.
  void arm(int trap) {
    keyboard.setHandler(trap, [this, trap] { fired.push_back(trap); });
    keyboard.setState(trap, TrapState::On);
  }
  Keyboard keyboard;
  std::vector<int> fired;
};

// The second service call finds nothing to do, because the first has used up the press.
TEST_F(TrapTest, OnSwallowsTheKeyAndFiresOncePerPress) {
  arm(1);
  keyboard.press(f1);
  EXPECT_EQ(keyboard.poll(), "");
  EXPECT_TRUE(keyboard.due());
  keyboard.service();
  keyboard.service();
  EXPECT_EQ(fired, std::vector<int>{1});
}

// Turning the trap off drops the press remembered while it was held, so turning it on again has
// nothing to fire. With the trap off, the key reaches the queue like an ordinary one.
TEST_F(TrapTest, OffLetsTheKeyThroughAndForgetsAPress) {
  arm(1);
  keyboard.setState(1, TrapState::Held);
  keyboard.press(f1);
  keyboard.setState(1, TrapState::Off);
  keyboard.setState(1, TrapState::On);
  keyboard.service();
  EXPECT_TRUE(fired.empty());

  keyboard.setState(1, TrapState::Off);
  keyboard.press(f1);
  EXPECT_EQ(keyboard.poll(), extended(59));
}

// A held trap still keeps its key out of the queue. It remembers that the key was pressed, not how
// often, so two presses give one run.
TEST_F(TrapTest, HeldRemembersOnePressAndFiresItWhenTurnedOn) {
  arm(6);
  keyboard.setState(6, TrapState::Held);
  keyboard.press(f6);
  keyboard.press(f6);
  EXPECT_EQ(keyboard.poll(), "");
  keyboard.service();
  EXPECT_TRUE(fired.empty());
  keyboard.setState(6, TrapState::On);
  keyboard.service();
  EXPECT_EQ(fired, std::vector<int>{6});
}

// Neither the order of pressing nor that of arming counts. One service call runs all four, the
// cursor traps first and then the function keys, each group by rising trap number.
TEST_F(TrapTest, CursorTrapsRunBeforeFunctionKeys) {
  for (int trap : {1, 6, 11, 14}) arm(trap);
  keyboard.press(f6);
  keyboard.press(down);
  keyboard.press(f1);
  keyboard.press(up);
  keyboard.service();
  EXPECT_EQ(fired, (std::vector<int>{11, 14, 1, 6}));
}

// The single outer service call accounts for both runs: the two presses made inside the first run
// merge into one, which fires when the handler has returned and the trap is on again.
TEST_F(TrapTest, ATrapIsHeldWhileItsHandlerRunsAndAPressMeanwhileFiresOnceAfter) {
  int runs = 0;
  keyboard.setHandler(11, [&] {
    ++runs;
    EXPECT_EQ(keyboard.state(11), TrapState::Held);
    if (runs == 1) {
      keyboard.press(up);
      keyboard.press(up);
      keyboard.service();  // a nested service must not re-enter the running handler
      EXPECT_EQ(runs, 1);
    }
  });
  keyboard.setState(11, TrapState::On);
  keyboard.press(up);
  keyboard.service();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(keyboard.state(11), TrapState::On);
}

// After a handler returns its trap goes back on only if the handler has not changed the state
// itself.
TEST_F(TrapTest, AHandlerThatTurnsItsTrapOffLeavesItOff) {
  keyboard.setHandler(2, [&] { keyboard.setState(2, TrapState::Off); });
  keyboard.setState(2, TrapState::On);
  keyboard.press({0, 60});
  keyboard.service();
  EXPECT_EQ(keyboard.state(2), TrapState::Off);
}

// A handler that leaves (F6 leaving for the radar) never returns: its trap stays held, so
// a second press during the radar's start is only remembered, until the program turns the
// trap off (the press is forgotten) or on (the press fires then).
struct AfterLeaving {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores, and must
  // differ between cases.
  const char* name;
  TrapState turnedTo;
  // Counts the first run too: 2 means that the remembered press fired, 1 that it was forgotten.
  int runsAfter;
};

class TrapHeldAfterLeaving : public ::testing::TestWithParam<AfterLeaving> {};

TEST_P(TrapHeldAfterLeaving, UntilTurnedOffOrOn) {
  Keyboard keyboard;
  int runs = 0;
  keyboard.setHandler(6, [&] {
    ++runs;
    throw std::runtime_error("leave for the radar");
  });
  keyboard.setState(6, TrapState::On);
  keyboard.press(f6);
  EXPECT_THROW(keyboard.service(), std::runtime_error);
  EXPECT_EQ(keyboard.state(6), TrapState::Held);

  keyboard.press(f6);
  EXPECT_EQ(keyboard.poll(), "");  // still trapped, remembered
  // A remembered press is not due while its trap is held, so the service call below must run
  // nothing.
  EXPECT_FALSE(keyboard.due());
  keyboard.service();
  EXPECT_EQ(runs, 1);

  keyboard.setState(6, GetParam().turnedTo);
  // When the remembered press fires, the handler throws again, so that service call has to expect
  // the exception.
  if (GetParam().runsAfter > 1) {
    EXPECT_THROW(keyboard.service(), std::runtime_error);
  } else {
    keyboard.service();
  }
  EXPECT_EQ(runs, GetParam().runsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, TrapHeldAfterLeaving,
    ::testing::Values(AfterLeaving{"TurnedOnFiresTheRememberedPress", TrapState::On, 2},
                      AfterLeaving{"TurnedOffForgetsIt", TrapState::Off, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A trap that is on takes its key even with nothing to run, and servicing it must cope with the
// absent handler.
TEST_F(TrapTest, ATrapWithoutHandlerStillSwallowsItsKey) {
  keyboard.setState(10, TrapState::On);
  keyboard.press({0, 68});
  keyboard.service();
  EXPECT_EQ(keyboard.poll(), "");
}

TEST(Keyboard, TrapNumbersOutsideOneToFourteenAreRefused) {
  Keyboard keyboard;
  EXPECT_THROW(keyboard.setState(15, TrapState::On), ConsoleError);
  EXPECT_THROW(keyboard.setHandler(0, [] {}), ConsoleError);
  // Caught by hand because the message matters as well as the type: it has to name the refused
  // number.
  try {
    keyboard.state(-1);
    FAIL();
  } catch (const ConsoleError& e) {
    EXPECT_NE(std::string(e.what()).find("-1"), std::string::npos);
  }
}

}  // namespace
}  // namespace vurn
