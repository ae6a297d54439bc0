// The record of a sunk ship in the captain's log: the class ranges, today's date, the
// search round the ring of records 1 to 85, class 3 left out and the full log.
#include "sim/sinking_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logbook/log_file.h"
#include "sim_fixture.h"

namespace vurn {
namespace {

using test::SimGame;

class Sinking : public ::testing::Test {
 protected:
  Sinking() {
    sim.console.screenMode(ScreenMode::Graphics320);
    sim.console.setClock("07-14-1986", "12:00:00");
  }
  // Sinks a ship of `shipClass` as object 5.
  void sink(float shipClass) {
    sim.state.shipTable.shipType[5] = shipClass;
    recordSinking(sim.game, 5);
  }
  void mark(int from, int to) {
    LogFile log(sim.console);
    for (int r = from; r <= to; ++r) {
      LogRecord entry = log.read(r);
      entry.setSunkFlag(1);
      log.write(r, entry);
    }
  }
  // The records now marked sunk.
  std::vector<int> sunk() {
    LogFile log(sim.console);
    std::vector<int> records;
    for (int r = 1; r <= lastShipRecord; ++r) {
      if (log.read(r).sunkFlag() > 0) records.push_back(r);
    }
    return records;
  }
  std::string dateOf(int r) {
    LogFile log(sim.console);
    return log.read(r).dateSunk();
  }
  SimGame sim;
};

struct ClassCase {
  const char* name;
  float shipClass;
  int first, last;
};

class SinkingByClass : public Sinking, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(SinkingByClass, IsRecordedInItsClassRangeWithTodaysDate) {
  const ClassCase& c = GetParam();
  for (int seed = 1; seed <= 12; ++seed) {
    sim.console.randomize(seed);
    sink(c.shipClass);
  }
  const std::vector<int> records = sunk();
  ASSERT_EQ(records.size(), 12u);
  for (int r : records) {
    EXPECT_GE(r, c.first);
    EXPECT_LE(r, c.last + 24) << "a taken record sends the search two further on";
    EXPECT_EQ(dateOf(r), "07-14-1986");
  }
  EXPECT_GE(records.front(), c.first);
  EXPECT_LE(records.front(), c.last);
}

INSTANTIATE_TEST_SUITE_P(Log, SinkingByClass,
                         ::testing::Values(ClassCase{"freighter", 4, 1, 20}, ClassCase{"oilTanker", 5, 26, 33},
                                           ClassCase{"transport", 6, 36, 43}, ClassCase{"patrolCraft", 7, 46, 61}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirstRecord, DrawsFromEachClassRange) {
  struct Case {
    float shipClass, draw;
    int record;
  };
  for (const Case c : {Case{4, 0, 1}, Case{4, 0.999f, 20}, Case{5, 0, 26}, Case{5, 0.999f, 33}, Case{6, 0, 36},
                       Case{6, 0.999f, 43}, Case{7, 0, 46}, Case{7, 0.999f, 61}, Case{8, 0, 66},
                       Case{8, 0.999f, 84}, Case{3, 0.5f, 0}, Case{2, 0.5f, 0}}) {
    EXPECT_EQ(firstRecordToTry(c.shipClass, c.draw), c.record) << "class " << c.shipClass << ", draw " << c.draw;
  }
}

TEST(NextRecord, GoesTwoOnAndWrapsPast84And85) {
  struct Case {
    int from, next;
  };
  for (const Case c : {Case{1, 3}, Case{66, 68}, Case{83, 85}, Case{84, 1}, Case{85, 2}}) {
    EXPECT_EQ(nextRecordToTry(c.from), c.next) << c.from;
  }
  std::vector<bool> seen(86);
  int r = 84;
  for (int i = 0; i < 85; ++i, r = nextRecordToTry(r)) seen[r] = true;
  EXPECT_EQ(r, 84) << "back at the start after 85";
  for (int record = 1; record <= 85; ++record) EXPECT_TRUE(seen[record]) << record;
}

// With only record 2 free a destroyer's search goes round past 84 and 85 and takes it,
// whatever class the record lists.
TEST_F(Sinking, TheSearchTakesTheFirstFreeRecordItMeets) {
  mark(1, 1);
  mark(3, 89);
  sink(8);
  EXPECT_EQ(dateOf(2), "07-14-1986");
  EXPECT_EQ(sunk().size(), 89u);
}

TEST_F(Sinking, AClassThreeShipLeavesTheLogUnchanged) {
  sim.console.randomize(3);
  sink(3);
  EXPECT_TRUE(sunk().empty());
  const float next = sim.console.rnd();
  sim.console.randomize(3);
  EXPECT_EQ(next, sim.console.rnd()) << "no draw made";
}

// What the game tells as it happens, kind and details.
struct HeardEvents : EventSink {
  std::vector<std::string> heard;
  void gameEvent(const GameEvent& event) override { heard.push_back(std::string(eventKindName(event.kind)) + " " + event.details); }
};

// Every searchable record taken: announced, the player declines the review, the list is
// cleared keeping the missions count, and the sinking goes into the cleared log.
TEST_F(Sinking, AFullLogIsClearedAndTheSinkingRecorded) {
  HeardEvents events;
  sim.game.events = &events;
  mark(1, 85);
  countMission(sim.game);
  sim.frontend.pressKey(KeyEvent{'N', 0});
  sim.frontend.pressKey(KeyEvent{'\r', 0});
  sim.console.randomize(5);
  sink(6);
  const std::vector<int> records = sunk();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_GE(records[0], 36);
  EXPECT_LE(records[0], 43);
  LogFile log(sim.console);
  EXPECT_EQ(log.read(missionsRecord).missionsCompleted(), 1);
  ASSERT_EQ(events.heard.size(), 2u);
  EXPECT_EQ(events.heard[0], "log-full the list of ships is cleared");
  EXPECT_EQ(events.heard[1].rfind("ship-sunk ", 0), 0u) << events.heard[1];
}

}  // namespace
}  // namespace vurn
