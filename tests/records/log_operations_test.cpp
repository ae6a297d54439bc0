// The captain's log file as the game writes it: the fields of a record, the missions
// count, the clearing, and the full log's clearing that keeps the count.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "console/console.h"
#include "console/headless.h"
#include "logbook/log_file.h"
#include "logbook/log_full.h"
#include "state/game.h"

namespace vurn {
namespace {

// A scratch copy of the delivered log for each test, so tests may run side by side.
class LogOperationsTest : public ::testing::Test {
 protected:
  // Names of parameterised tests contain slashes, which would be taken as folders:
  // Log/RecordFields.ReadAsTheGameReadsThem/sunk becomes
  // Log_RecordFields.ReadAsTheGameReadsThem_sunk. Overwriting the copy makes a repeated run start
  // from the delivered log again and not from what the last run left.
  LogOperationsTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path = std::string(VURN_TEST_OUTPUT) + "/records/LOG1-" + name;
    std::filesystem::create_directories(std::string(VURN_TEST_OUTPUT) + "/records");
    std::filesystem::copy_file(VURN_DELIVERED_LOG, path, std::filesystem::copy_options::overwrite_existing);
    console.setFilePath("LOG1", path);
    console.screenMode(ScreenMode::Graphics320);
  }

  std::string bytes() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Records count from 1, so record 90 starts at byte 89 * 32 = 2848. On a file shorter than that
  // start, substr throws.
  std::string recordBytes(int r) const { return bytes().substr((r - 1) * 32, 32); }
  // Replaces the whole file, so a test that writes one record has a log of 32 bytes and nothing
  // after it.
  void writeBytes(const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
  }

  // Marks records sunk on the given date and sets the missions count.
  void markSunk(std::initializer_list<int> records, int missions) {
    // Each record is read, changed and written back, which keeps its name and tonnage. The count
    // is written even when the list of records is empty, and the local LogFile is gone before the
    // test opens its own.
    LogFile log(console);
    for (int r : records) {
      LogRecord entry = log.read(r);
      entry.setSunkFlag(1);
      entry.setDateSunk("07-14-1986");
      log.write(r, entry);
    }
    LogRecord count = log.read(missionsRecord);
    count.setMissionsCompleted(missions);
    log.write(missionsRecord, count);
  }

  int flagOf(int r) {
    LogFile log(console);
    return log.read(r).sunkFlag();
  }
  int missions() {
    LogFile log(console);
    return log.read(missionsRecord).missionsCompleted();
  }

  std::string path;
  // The order of these members matters: the console holds on to the frontend, and the game to the
  // console and the state, so each must be built before the one that uses it.
  HeadlessFrontend frontend;
  Console console{frontend};
  GameState state;
  Game game{console, state, 0, 0, ScreenId::controlRoom, std::nullopt};
};

// The flag and tonnage are the raw bytes in the file, beside the numbers they must read as. They
// are std::string because they may contain zero bytes, which would end a C string early.
struct FieldCase {
  const char* name;
  std::string flag;
  int sunkFlag;
  std::string tonnage;
  int tonnageValue;
};

class RecordFields : public LogOperationsTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(RecordFields, ReadAsTheGameReadsThem) {
  const FieldCase& c = GetParam();
  // The widths are 2 + 15 + 5 + 10 = 32, so the name starts at byte 2, the tonnage at 17 and the
  // date at 22. The size check catches a case whose bytes were cut short.
  std::string record = c.flag + "ARIZONA MARU   " + c.tonnage + "01-02-1943";
  ASSERT_EQ(record.size(), 32u);
  writeBytes(record);
  LogFile log(console);
  const LogRecord entry = log.read(1);
  EXPECT_EQ(entry.sunkFlag(), c.sunkFlag);
  EXPECT_EQ(entry.tonnage(), c.tonnageValue);
  EXPECT_EQ(entry.shipName(), "ARIZONA MARU   ");
  EXPECT_EQ(entry.dateSunk(), "01-02-1943");
}

// Numbers are two bytes, low byte first and signed: 10 27 is 0x2710 = 10000, ff 7f is 32767 and ff
// ff is -1. The last three bytes of the tonnage field don't count, whatever they hold.
INSTANTIATE_TEST_SUITE_P(
    Log, RecordFields,
    ::testing::Values(FieldCase{"sunk", std::string("\x01\x00", 2), 1, std::string("\x10\x27XYZ", 5), 10000},
                      FieldCase{"free", std::string("\x00\x00", 2), 0, std::string("\x00\x00\x00\x00\x00", 5), 0},
                      // Two spaces read as 8224: above 0, so the record counts as sunk.
                      FieldCase{"spaces", "  ", 8224, "  ABC", 8224},
                      FieldCase{"negative", std::string("\xff\xff", 2), -1, std::string("\xff\x7f\x00\x00\x00", 5), 32767}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogOperationsTest, WritingAFlagAndDateLeavesTheOtherBytesAsTheyWere) {
  // Zero bytes need the explicit length 2, or the string would be empty. Letters A to F can't
  // directly follow \x27 in a literal, as they would be read as part of the escape.
  std::string record = std::string("\x00\x00", 2) + "KASHIMA MARU   " + "\x10\x27XYZ" + "12-31-1942";
  writeBytes(record + record);
  LogFile log(console);
  LogRecord entry = log.read(2);
  entry.setSunkFlag(1);
  entry.setDateSunk("03-04-1987");
  log.write(2, entry);
  // Closed before the bytes are compared, because they are read through a separate stream.
  log.close();
  EXPECT_EQ(recordBytes(1), record);
  EXPECT_EQ(recordBytes(2), std::string("\x01\x00", 2) + "KASHIMA MARU   " + "\x10\x27XYZ" + "03-04-1987");
}

TEST_F(LogOperationsTest, MissingLogIsCreatedEmptyAndReadsAsZeros) {
  std::filesystem::remove(path);
  {
    // This block ends the LogFile before countMission works on the same file. A record past the
    // end of the file reads as zeros, so the name is 15 zero bytes and not spaces.
    LogFile log(console);
    const LogRecord entry = log.read(17);
    EXPECT_EQ(entry.sunkFlag(), 0);
    EXPECT_EQ(entry.tonnage(), 0);
    EXPECT_EQ(entry.shipName(), std::string(15, '\0'));
    EXPECT_EQ(log.read(missionsRecord).missionsCompleted(), 0);
  }
  ASSERT_TRUE(std::filesystem::exists(path));
  countMission(game);
  EXPECT_EQ(bytes().size(), 90u * 32) << "record 90 written, the records before it zeros";
  EXPECT_EQ(missions(), 1);
}

TEST_F(LogOperationsTest, CountMissionAddsOneAndPadsTheNameWithSpaces) {
  const std::string before = recordBytes(missionsRecord);
  countMission(game);
  countMission(game);
  EXPECT_EQ(missions(), 2);
  const std::string after = recordBytes(missionsRecord);
  // The count shares the name field of its record: two bytes of number, then 13 spaces. The flag
  // before it and the bytes from 17 on, tonnage and date, must stay as delivered.
  EXPECT_EQ(after.substr(2, 15), std::string("\x02\x00", 2) + std::string(13, ' '));
  EXPECT_EQ(after.substr(0, 2), before.substr(0, 2));
  EXPECT_EQ(after.substr(17), before.substr(17));
}

// The count's two bytes hold at most 32767; a mission completed beyond it loses nothing.
TEST_F(LogOperationsTest, CountMissionStaysAtTheMostTwoBytesHold) {
  // The empty list leaves the ship records alone and sets just the count. One more would be 32768,
  // which a signed two-byte number can't hold.
  markSunk({}, 32767);
  countMission(game);
  EXPECT_EQ(missions(), 32767);
}

// reviewMode tells clearLog why it is called: 0 drops the missions count with the list, 1 keeps
// it.
struct ClearCase {
  const char* name;
  float reviewMode;
  int missionsAfter;
};

class ClearLog : public LogOperationsTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearLog, FreesEveryShipRecordAndKeepsTheCountOnlyForTheFullLog) {
  markSunk({1, 20, 85, 86, 89}, 3);
  const std::string dated = recordBytes(86);
  state.logState.reviewMode = GetParam().reviewMode;
  // The log stays open while flagOf and missions read through their own LogFile, so what clearLog
  // writes must reach the file without waiting for a close.
  LogFile log(console);
  clearLog(game, log);
  for (int r = 1; r <= lastShipRecord; ++r) EXPECT_EQ(flagOf(r), 0) << "record " << r;
  EXPECT_EQ(missions(), GetParam().missionsAfter);
  EXPECT_EQ(recordBytes(86).substr(2), dated.substr(2)) << "name, tonnage and old date stay";
  EXPECT_EQ(state.logState.reviewMode, 0);
}

INSTANTIATE_TEST_SUITE_P(Log, ClearLog,
                         ::testing::Values(ClearCase{"lostBoat", 0, 0}, ClearCase{"fullLog", 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogOperationsTest, ClearingAfterAReviewGoesBackToTheControlRoom) {
  markSunk({5}, 2);
  state.logState.reviewMode = 1;
  state.logState.reviewAnswer = "YES";
  LogFile log(console);
  // With a review answered, clearLog leaves by exception and FAIL marks a plain return. The checks
  // after the catch show that the list was cleared and the answer emptied before the throw.
  try {
    clearLog(game, log);
    FAIL() << "clearLog returned";
  } catch (const LeaveFor& leave) {
    EXPECT_EQ(leave.screen, ScreenId::controlRoom);
  }
  EXPECT_EQ(state.logState.reviewAnswer, "");
  EXPECT_EQ(flagOf(5), 0);
  EXPECT_EQ(missions(), 2);
}

// Every answer but a review clears the full log and returns, keeping the count.
class FullLogAnswer : public LogOperationsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FullLogAnswer, ClearsTheListKeepsTheCountAndReturns) {
  markSunk({1, 2, 3, 84, 85}, 4);
  // The keys are queued before the call, because logFull does not return until it has read the
  // answer up to Return. The empty case presses Return alone.
  for (char c : std::string(GetParam())) frontend.pressKey(KeyEvent{c, 0});
  frontend.pressKey(KeyEvent{'\r', 0});
  logFull(game);
  for (int r : {1, 2, 3, 84, 85}) EXPECT_EQ(flagOf(r), 0) << "record " << r;
  EXPECT_EQ(missions(), 4);
  EXPECT_EQ(state.logState.reviewMode, 0);
}

INSTANTIATE_TEST_SUITE_P(Log, FullLogAnswer, ::testing::Values("N", "y", ""),
                         [](const auto& info) {
                           // A test name may not be empty, so the empty answer gets a word of its
                           // own.
                           return std::string(*info.param ? info.param : "empty") + "_answer";
                         });

}  // namespace
}  // namespace vurn
