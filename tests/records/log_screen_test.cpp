// The captain's log screen: the empty log, a log with sunk ships and its totals against the
// picture a person has looked at, the flags and dates as the screen reads them, the key
// that closes it, and the review of the full log with what each answer does.
// VURN_REGENERATE_GOLDEN=1 writes the picture afresh instead (look at it before committing).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "../console/screen_text.h"
#include "console/console.h"
#include "console/headless.h"
#include "golden.h"
#include "logbook/log_file.h"
#include "logbook/log_full.h"
#include "logbook/log_screen.h"

namespace vurn {
namespace {

using testing::rowText;

// Each test its own copy of the delivered log.
class LogScreenTest : public ::testing::Test {
 protected:
  // The prefix "screen-" keeps these copies apart from those of the log operations tests, which
  // use the same folder. Colour 8 is set as the background here, and tests read it back at the
  // corner pixel (319, 199).
  LogScreenTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    std::filesystem::create_directories(std::string(VURN_TEST_OUTPUT) + "/records");
    path = std::string(VURN_TEST_OUTPUT) + "/records/LOG1-screen-" + name;
    std::filesystem::copy_file(VURN_DELIVERED_LOG, path, std::filesystem::copy_options::overwrite_existing);
    console.setFilePath("LOG1", path);
    console.screenMode(ScreenMode::Graphics320);
    console.colorGraphics(8, 1);
  }

  void markSunk(std::initializer_list<int> records, const char* date, int missions) {
    LogFile log(console);
    for (int r : records) {
      LogRecord entry = log.read(r);
      entry.setSunkFlag(1);
      entry.setDateSunk(date);
      log.write(r, entry);
    }
    LogRecord count = log.read(missionsRecord);
    count.setMissionsCompleted(missions);
    log.write(missionsRecord, count);
  }

  // Opens the file afresh for each call and returns a copy, so it shows what is in the file now
  // and not what a test's own LogFile last read.
  LogRecord record(int r) {
    LogFile log(console);
    return log.read(r);
  }

  // Trailing spaces are not part of the result, so a blank row compares equal to an empty string.
  std::string row(int r) const { return rowText(console.screen(), r); }

  // The list line of a record as the screen shows it.
  std::string lineOf(int r, const std::string& date) {
    // The tonnage is set right in 6 columns: 10000 gets one space before it, 950 three. With 15
    // for the name, 6 spaces and 10 for the date, the line is 37 wide, like the rule under the
    // heading. A two-byte number has at most 6 characters, so the padding can't go below zero.
    const LogRecord entry = record(r);
    std::string tonnage = std::to_string(entry.tonnage());
    return entry.shipName() + std::string(6 - tonnage.size(), ' ') + tonnage + "      " + date;
  }

  std::string path;
  HeadlessFrontend frontend;
  Console console{frontend};
  GameState state;
  Game game{console, state, 0, 0, ScreenId::log, std::nullopt};
};

TEST_F(LogScreenTest, EmptyLogShowsTheHeadingAndZeroTotals) {
  std::filesystem::remove(path);
  // With mapBackground at 1 the log is drawn on colour 8; the test with three ships leaves the
  // setting alone and expects 9.
  state.settings.mapBackground = 1;
  drawLog(game);
  EXPECT_TRUE(std::filesystem::exists(path)) << "a missing log is created";
  EXPECT_EQ(console.screen().colourIndex(319, 199), 8);
  EXPECT_EQ(row(5), std::string(11, ' ') + "CAPTAIN'S LOG");
  EXPECT_EQ(row(8), "SHIP          TONNAGE       DATE SUNK");
  EXPECT_EQ(row(9), std::string(37, '_'));
  // The list would start on row 11. Without ships that row stays blank and the totals follow at
  // once; each ship listed moves them down a row, so COMPLETED stands on 16 here and on 19 with
  // three ships.
  EXPECT_EQ(row(11), "");
  EXPECT_EQ(row(12), "SHIPS SUNK          0");
  EXPECT_EQ(row(13), "TOTAL TONNAGE       0");
  EXPECT_EQ(row(14), "");
  EXPECT_EQ(row(15), "MISSIONS");
  EXPECT_EQ(row(16), "COMPLETED           0");
  // The flag: a red stripe at the top, white below it, the blue canton with a star.
  EXPECT_EQ(console.point(150, 0), 2);
  EXPECT_EQ(console.point(150, 1), 3);
  EXPECT_EQ(console.point(128, 2), 1);
  EXPECT_EQ(console.point(127, 2), 3);
}

TEST_F(LogScreenTest, SunkShipsWithTheirTotalsAsAPersonSawThem) {
  markSunk({3, 27, 70}, "07-14-1986", 2);
  const LogTotals totals = drawLog(game);
  EXPECT_EQ(console.screen().colourIndex(319, 199), 9);
  EXPECT_EQ(totals.shipsSunk, 3);
  EXPECT_EQ(totals.tonnage, static_cast<float>(record(3).tonnage() + record(27).tonnage() + record(70).tonnage()));
  EXPECT_EQ(totals.missionsCompleted, 2);
  // Stored as 1986 and shown as 1943. Rows 11 and 13 hold the first and third ship, in the order
  // of their records.
  EXPECT_EQ(row(11), lineOf(3, "07-14-1943"));
  EXPECT_EQ(row(13), lineOf(70, "07-14-1943"));
  EXPECT_EQ(row(19), "COMPLETED           2");
  // An empty string means that the picture matches; otherwise the result says what differs and is
  // printed with the failure.
  EXPECT_EQ(compareWithGolden(console.screen(), std::string(VURN_GOLDEN_DIR) + "/log_three_ships.png",
                              std::string(VURN_TEST_OUTPUT) + "/log_three_ships.png"),
            "");
}

TEST_F(LogScreenTest, EveryDateShowsTheYear1943) {
  const char* dates[] = {"12-31-1999", "01-02-1943", "03-04-2026"};
  LogFile log(console);
  // The three years lie after, on and again after 1943; the month and day must come through
  // unchanged while the year is replaced on the screen.
  for (int r = 1; r <= 3; ++r) {
    LogRecord entry = log.read(r);
    entry.setSunkFlag(1);
    entry.setDateSunk(dates[r - 1]);
    log.write(r, entry);
  }
  log.close();
  drawLog(game);
  EXPECT_EQ(row(11), lineOf(1, "12-31-1943"));
  EXPECT_EQ(row(12), lineOf(2, "01-02-1943"));
  EXPECT_EQ(row(13), lineOf(3, "03-04-1943"));
}

TEST_F(LogScreenTest, FlagOfTwoSpacesReadsAsSunkAndBelowZeroAsNot) {
  LogFile log(console);
  LogRecord spaces = log.read(4);
  // The bytes are set directly to give a flag that is neither 0 nor 1. Above zero counts as sunk,
  // so 8224 is listed and -1 is not, and record 4 takes the first list row.
  spaces.flagBytes = "  ";  // 8224
  log.write(4, spaces);
  LogRecord negative = log.read(5);
  negative.setSunkFlag(-1);
  log.write(5, negative);
  log.close();
  const LogTotals totals = drawLog(game);
  EXPECT_EQ(totals.shipsSunk, 1);
  EXPECT_EQ(row(11).substr(0, 15), record(4).shipName());
}

TEST_F(LogScreenTest, ResetLogShowsNoShipsAndNoMissions) {
  markSunk({1, 2}, "05-06-1943", 4);
  LogFile log(console);
  // reviewMode has not been set, so this is the clearing that drops the missions count too. With
  // no ships left, the count is back on row 16.
  clearLog(game, log);
  const LogTotals totals = drawLog(game);
  EXPECT_EQ(totals.shipsSunk, 0);
  EXPECT_EQ(row(16), "COMPLETED           0");
}

TEST_F(LogScreenTest, ClosingKeyGoesToTheDispatcherThenBackToTheControlRoom) {
  // The key is queued first, since showLog waits for one. The callback stands in for the
  // dispatcher and notes the key it finds in the state; it returns without changing screen, which
  // is what sends showLog back to the control room.
  frontend.pressKey({'R', 0});
  std::string handed;
  showLog(game, [&](Game& g) { handed = g.state.screenState.key; });
  EXPECT_EQ(handed, "R");
  // The dispatcher returned: the log is cleared for the control room.
  EXPECT_EQ(console.screen().colourIndex(319, 199), 8);
  EXPECT_EQ(row(5), "");
  EXPECT_EQ(state.screenState.inView, 0);
}

// The full log reviewed or not: every record 1..85 sunk, three missions counted.
struct ReviewCase {
  const char* name;
  const char* answer;
  bool reviewed;  // the log is shown and the sinking in progress is given up
};

// The answers run on the screen fixture, so both the rows shown and the records left in the file
// can be checked.
class FullLogReview : public LogScreenTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(FullLogReview, ClearsTheListKeepsTheCountAndReviewsOnlyOnCapitalY) {
  std::initializer_list<int> all = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                                    35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51,
                                    52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68,
                                    69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85};
  markSunk(all, "08-09-1943", 3);
  const std::string typed = std::string(GetParam().answer) + "\r";
  std::size_t at = 0;
  std::string question, prompt;
  // Called while the game waits for input, this hook types one key per wait. Once the answer and
  // Return are used up, a further wait can come only from the review, so its prompt is read and a
  // space closes it. Without a review the hook gets no such wait and prompt stays empty.
  frontend.onWait = [&] {
    if (!frontend.waiting()) return;
    if (at < typed.size()) {
      frontend.pressKey({typed[at++], 0});
      // Read when Return has been pressed but not yet handled, so the question still stands with
      // the answer echoed after it.
      if (at == typed.size()) question = row(4);
      return;
    }
    prompt = row(24);  // the review's prompt, under the scrolled list
    frontend.pressKey({' ', 0});
  };
  // Becomes true only if logFull returns. A review ends in LeaveFor instead, and the code that was
  // recording the sinking is not resumed.
  bool sinkingGoesOn = false;
  try {
    logFull(game);
    sinkingGoesOn = true;
  } catch (const LeaveFor& leave) {
    EXPECT_EQ(leave.screen, ScreenId::controlRoom);
  }
  EXPECT_EQ(sinkingGoesOn, !GetParam().reviewed);
  // The question and its space fill 39 of the 40 columns, so just the first letter of the answer
  // fits on row 4: YES shows as Y. For the empty answer the space is taken off again, as the row
  // is read without it.
  std::string asked = "DO YOU WISH TO REVIEW BEFORE DELETION? " + std::string(GetParam().answer).substr(0, 1);
  while (asked.back() == ' ') asked.pop_back();
  EXPECT_EQ(question, asked);
  EXPECT_EQ(prompt, GetParam().reviewed ? "      (Press any key to continue)" : "");
  // Goes on to record 89, past the 85 that were marked, so the clearing must not have touched the
  // flags beyond them for the worse.
  for (int r = 1; r <= 89; ++r) EXPECT_EQ(record(r).sunkFlag(), 0) << "record " << r;
  EXPECT_EQ(record(missionsRecord).missionsCompleted(), 3);
  EXPECT_EQ(state.logState.reviewMode, 0);
  // A review empties the answer on its way out; otherwise it stays as typed.
  EXPECT_EQ(state.logState.reviewAnswer, GetParam().reviewed ? "" : GetParam().answer);
  if (!GetParam().reviewed) {
    EXPECT_EQ(row(6), std::string(14, ' ') + "LOG CLEARED");
  }
  // LeaveFor just names where to go. Nothing here acts on it, so the game's own screen must be
  // unchanged.
  EXPECT_EQ(game.screen, ScreenId::log) << "the screen shown before the review";
}

// YES shows that the first letter decides, and y that a small letter is no yes.
INSTANTIATE_TEST_SUITE_P(Answers, FullLogReview,
                         ::testing::Values(ReviewCase{"YES", "YES", true}, ReviewCase{"LowerY", "y", false},
                                           ReviewCase{"N", "N", false}, ReviewCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vurn
