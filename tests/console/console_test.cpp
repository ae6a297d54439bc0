// The whole console on the headless front end: traps in pauses, keys, tones, clock and RND.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless.h"

namespace vurn {
namespace {

struct ConsoleTest : ::testing::Test {
  // Presses `key` at the first wait at or after `atMs`.
  void pressAt(double atMs, KeyEvent key) { script.push_back({atMs, key}); }
  void SetUp() override {
    frontend.onWait = [this] {
      while (next < script.size() && script[next].first <= frontend.nowMs()) {
        frontend.pressKey(script[next++].second);
      }
    };
  }

  HeadlessFrontend frontend;
  Console console{frontend};
  std::vector<std::pair<double, KeyEvent>> script;
  std::size_t next = 0;
};

const KeyEvent f6{0, 64};

TEST_F(ConsoleTest, ATrapFiresInsideAPauseWithinASliceOfItsPress) {
  double firedAt = -1;
  console.onKey(6, [&] { firedAt = console.nowMs(); });
  console.keyTrap(6, TrapState::On);
  pressAt(333, f6);
  console.pauseTurns(10000);  // one second at 0.1 ms a turn
  EXPECT_DOUBLE_EQ(console.nowMs(), 1000);
  // The press arrives in the slice that starts at 340 and fires when that slice ends.
  EXPECT_GE(firedAt, 333);
  EXPECT_LE(firedAt, 333 + 2 * 10);
}

TEST_F(ConsoleTest, AHandlerThatLeavesForAnotherScreenLeavesTheConsoleUsable) {
  struct LeaveForRadar {};
  int fired = 0;
  console.onKey(6, [&] {
    ++fired;
    throw LeaveForRadar{};
  });
  console.keyTrap(0, TrapState::On);
  pressAt(50, f6);
  EXPECT_THROW(console.pauseTurns(10000), LeaveForRadar);
  // Held until the program turns the trap on again: a second press waits for that.
  EXPECT_EQ(console.trapState(6), TrapState::Held);
  pressAt(0, f6);
  console.waitMs(100);
  EXPECT_EQ(fired, 1);
  EXPECT_THROW(console.keyTrap(6, TrapState::On), LeaveForRadar);
  EXPECT_EQ(fired, 2);
  // No key went astray into the poll, and waits go on as before.
  EXPECT_EQ(console.inkey(), "");
  console.waitMs(100);
}

TEST_F(ConsoleTest, ExtendedKeysReachThePollWhenTheirTrapIsOff) {
  console.keyTrap(0, TrapState::On);
  console.keyTrap(13, TrapState::Off);
  pressAt(0, {0, 77});
  pressAt(0, {0, 72});  // trapped: never reaches the poll
  pressAt(0, {'5', 0});
  console.waitMs(1);
  EXPECT_EQ(console.inkey(), std::string("\0M", 2));
  EXPECT_EQ(console.inkey(), "5");
  EXPECT_EQ(console.inkey(), "");
}

TEST_F(ConsoleTest, AWaitingPollLastsOnePollAndEndsEarlyOnAKey) {
  EXPECT_EQ(console.inkeyWaiting(), "");
  EXPECT_DOUBLE_EQ(console.nowMs(), console.timing().waitPollMs);
  EXPECT_TRUE(frontend.waiting());
  pressAt(0, {'Y', 0});
  EXPECT_EQ(console.inkeyWaiting(), "Y");
  EXPECT_DOUBLE_EQ(console.nowMs(), console.timing().waitPollMs);
  EXPECT_FALSE(frontend.waiting());
  // Ten thousand polls of a caption pause last about ten seconds.
  for (int i = 0; i < 10000; ++i) console.inkeyWaiting();
  EXPECT_NEAR(console.nowMs(), 10001, 1e-6);
}

TEST_F(ConsoleTest, FramesAndPausesTakeTheirTime) {
  console.frame();
  EXPECT_DOUBLE_EQ(console.nowMs(), console.timing().frameMs);
  console.pauseTurns(0);
  console.waitMs(-5);
  EXPECT_DOUBLE_EQ(console.nowMs(), console.timing().frameMs);
}

TEST_F(ConsoleTest, TonesQueueWhileTheProgramRunsOnUntilThirtyTwoWait) {
  for (int i = 0; i < 33; ++i) console.sound(900, 18.2065f);  // a second each
  EXPECT_DOUBLE_EQ(console.nowMs(), 0);
  console.sound(1000, 18.2065f);
  EXPECT_NEAR(console.nowMs(), 1000, 1e-3);
  console.sound(37, 0);
  console.sound(2500, 1);
  std::string log = frontend.soundLog();
  EXPECT_EQ(log.substr(0, 25), "0 900 1000\n1000 900 1000\n");
  EXPECT_NE(log.find("\n33000 1000 1000\n1000 37 0\n1000 2500 55\n"), std::string::npos) << log;
}

TEST_F(ConsoleTest, ToneArgumentsOutOfRangeStop) {
  EXPECT_THROW(console.sound(36, 1), ConsoleError);
  EXPECT_THROW(console.sound(32768, 1), ConsoleError);
  EXPECT_THROW(console.sound(440, -1), ConsoleError);
  console.sound(0, 1);  // a silent tick
  EXPECT_EQ(frontend.soundLog(), "0 0 55\n");
}

TEST_F(ConsoleTest, MusicReturnsWhenItHasSounded) {
  console.play("B32P62");
  EXPECT_NEAR(console.nowMs(), 94.758, 0.001);
  console.play("B10P62");
  EXPECT_NEAR(console.nowMs(), 94.758 + 232.258, 0.001);
  EXPECT_EQ(frontend.soundLog(),
            "0 1976 55\n55 0 8\n63 0 32\n95 1976 175\n270 0 25\n295 0 32\n");
  // In the background a string returns once it is queued.
  console.play("MBL1C");
  EXPECT_NEAR(console.nowMs(), 327.016, 0.001);
}

TEST_F(ConsoleTest, TrapsWaitForTheEndOfTheMusic) {
  double firedAt = -1;
  console.onKey(1, [&] { firedAt = console.nowMs(); });
  console.keyTrap(1, TrapState::On);
  pressAt(20, {0, 59});
  console.play("B10P62");
  EXPECT_LT(firedAt, 0);
  console.serviceTraps();
  EXPECT_NEAR(firedAt, 232.258, 0.001);
}

TEST_F(ConsoleTest, TheSameRunGivesTheSameSoundLog) {
  auto run = [] {
    HeadlessFrontend f;
    Console c(f);
    c.randomize(7);
    for (int i = 0; i < 20; ++i) {
      c.sound(100 + 1000 * c.rnd(), 1 + 3 * c.rnd());
      if (i % 5 == 0) c.play("MST180O3CDE-");
      c.pauseTurns(300);
    }
    return f.soundLog();
  };
  EXPECT_EQ(run(), run());
}

TEST_F(ConsoleTest, TheClockRunsFromItsStart) {
  EXPECT_EQ(console.timeString(), "12:00:00");
  EXPECT_EQ(console.dateString(), "01-01-1943");
  console.waitMs(5000);
  console.setClock("03-14-1943", "23:59:58");
  EXPECT_EQ(console.timeString(), "23:59:58");
  console.waitMs(2500);
  EXPECT_EQ(console.timeString(), "00:00:01");
  EXPECT_EQ(console.dateString(), "03-15-1943");
  EXPECT_THROW(console.setClock("14-03-1943", "12:00:00"), ConsoleError);
  EXPECT_EQ(console.dateString(), "03-15-1943");
}

TEST_F(ConsoleTest, RndIsTheTwentyFourBitGeneratorAndRepeatsPerSeed) {
  // The generator's first value before any seeding.
  std::uint32_t seed = (5228370u * 214013u + 2531011u) & 0xFFFFFFu;
  EXPECT_EQ(console.rnd(), static_cast<float>(seed) / 16777216.0f);

  auto draw = [](int seed) {
    HeadlessFrontend f;
    Console c(f);
    c.randomize(seed);
    std::vector<float> values;
    for (int i = 0; i < 1000; ++i) values.push_back(c.rnd());
    return values;
  };
  std::vector<float> a = draw(12), b = draw(12), other = draw(13);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, other);
  for (float v : a) {
    EXPECT_GE(v, 0.0f);
    EXPECT_LT(v, 1.0f);
  }
}

TEST_F(ConsoleTest, AHeadlessHandOverKeepsTheCommandLineAndEndsTheRun) {
  try {
    console.runProgram("VURN", {"--data", "/game/my data"});
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
  const std::string& line = frontend.handedOverTo();
  EXPECT_TRUE(line.ends_with("/vurn --data '/game/my data'")) << line;
}

// A front end with the default hand-over, as the window has.
struct Starting : HeadlessFrontend {
  void handOver(const std::string& path, const std::vector<std::string>& args) override {
    Frontend::handOver(path, args);
  }
};

// The program found beside this one (the test program itself here) is not started from
// inside the console: the hand-over leaves it for the program's main to start.
TEST(HandOver, TheProgramIsStartedOnlyByTheOneWhoCatchesTheHandOver) {
  Starting frontend;
  Console console{frontend};
  try {
    console.runProgram("CONSOLE_TESTS", {"--gtest_list_tests", "a b"});
    FAIL();
  } catch (const HandOver& next) {
    EXPECT_TRUE(next.path.ends_with("/console_tests")) << next.path;
    EXPECT_EQ(next.args, (std::vector<std::string>{"--gtest_list_tests", "a b"}));
  }
  EXPECT_EXIT(startProgram(HandOver{"/bin/sh", {"-c", "echo \"$0\" >&2; exit 7", "a b"}}),
              ::testing::ExitedWithCode(7), "^a b\n$");
}

TEST(HandOver, AMissingProgramIsNamed) {
  Starting frontend;
  Console console{frontend};
  try {
    console.runProgram("NOSUCHPROGRAM");
    FAIL();
  } catch (const ConsoleError& e) {
    EXPECT_NE(std::string(e.what()).find("nosuchprogram"), std::string::npos) << e.what();
  }
  try {
    startProgram(HandOver{"/no/such/program", {}});
    FAIL();
  } catch (const ConsoleError& e) {
    EXPECT_STREQ(e.what(), "cannot start /no/such/program: No such file or directory");
  }
}

TEST_F(ConsoleTest, FilesAreFoundInTheDataFolderOrWhereTheyWereSent) {
  console.setDataFolder("/game/data");
  console.setFilePath("LOG1", "/tmp/log1");
  EXPECT_EQ(console.filePath("ORD  12"), "/game/data/ORD  12");
  EXPECT_EQ(console.filePath("LOG1"), "/tmp/log1");
}

}  // namespace
}  // namespace vurn
