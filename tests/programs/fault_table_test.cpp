// The fault table: every way a data file or the captain's log can be wrong gives one message
// naming the file and the fault, a non-zero exit where the game must stop, no crash, and
// leaves the log's records as they were.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "file_size_limit.h"
#include "ordinary_user.h"
#include "programs/game_runs.h"
#include "programs/log_place.h"

namespace vurn {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The items a loader reads from a delivered file: `count` comma- or line-separated numbers,
// or `count` lines of drawing.
std::vector<std::string> itemsOf(const fs::path& path, int count, bool lines) {
  std::istringstream in(readAll(path));
  std::vector<std::string> items;
  std::string line;
  while (static_cast<int>(items.size()) < count && std::getline(in, line)) {
    if (lines) {
      items.push_back(line);
      continue;
    }
    std::istringstream fields(line);
    std::string field;
    while (static_cast<int>(items.size()) < count && std::getline(fields, field, ',')) {
      field.erase(0, field.find_first_not_of(' '));
      if (!field.empty()) items.push_back(field);
    }
  }
  return items;
}

std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) text += item + "\n";
  return text;
}

// The files a fault row spoils: one name, or every file of a prefix (the course files, of
// which the mission drawn at start-up is read).
std::vector<fs::path> filesNamed(const fs::path& folder, const std::string& name) {
  if (name.back() != '*') return {folder / name};
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(name.substr(0, name.size() - 1), 0) == 0) files.push_back(entry.path());
  }
  return files;
}

enum class Fault { missing, empty, itemShort, wordForNumber, badDrawing };

struct FaultRow {
  const char* label;
  const char* file;   // "COUR  *": every course file
  Fault fault;
  const char* message;  // a pattern; {folder} stands for the data folder
};

void PrintTo(const FaultRow& row, std::ostream* os) { *os << row.label; }

void spoil(const fs::path& path, Fault fault) {
  const std::string name = path.filename().string();
  const bool drawing = name.rfind("OB ", 0) == 0;
  const int count = drawing ? 16 : name == "M P" ? 120 : 171;
  std::vector<std::string> items = itemsOf(path, count, drawing);
  switch (fault) {
    case Fault::missing: fs::remove(path); return;
    case Fault::empty: writeAll(path, ""); return;
    case Fault::itemShort: items.pop_back(); break;
    case Fault::wordForNumber: items[0] = "ten"; break;
    case Fault::badDrawing: items[3] = "BL4C0BER6Q2"; break;
  }
  writeAll(path, joined(items));
}

class FaultTable : public ::testing::TestWithParam<FaultRow> {
 protected:
  // Each row in a folder of its own under the system's temporary folder, open to every user
  // so that a row may run as one without root's power over files.
  FaultTable() {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root = fs::temp_directory_path() /
           ("vurn-faults-" + std::to_string(getpid()) + "-" + name.substr(name.find('/') + 1));
    fs::remove_all(root);
    folder = root / "data";
    fs::create_directories(root);
    fs::copy(VURN_DATA_DIR, folder);
    for (const fs::path& dir : {root, folder}) fs::permissions(dir, fs::perms(0755));
    log = root / "LOG1";
    fs::copy_file(folder / "LOG1", log);
  }
  ~FaultTable() override {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  // A game from start-up that would run three steps; its status and what it wrote.
  int run(const fs::path& dataFolder, const std::string& script = "steps 3\n") {
    VurnOptions options;
    options.headless = true;
    options.seed = 1;
    options.dataFolder = dataFolder.string();
    options.logFile = log.string();
    options.outFolder = root.string();
    HeadlessGame game(options);
    return game.run(script, "fault script", errors, throughRadioRoom);
  }

  fs::path root, folder, log;
  std::ostringstream errors;
};

TEST_P(FaultTable, StopsWithOneMessageNamingTheFileAndTheFault) {
  const FaultRow& row = GetParam();
  const std::string logBefore = readAll(log);
  fs::path dataFolder = folder;
  if (std::string(row.file).empty()) {
    dataFolder = root / "no such folder";
  } else {
    for (const fs::path& path : filesNamed(folder, row.file)) spoil(path, row.fault);
  }
  EXPECT_NE(run(dataFolder), 0);
  std::string pattern = std::regex_replace(row.message, std::regex("\\{folder\\}"), dataFolder.string());
  EXPECT_TRUE(std::regex_match(errors.str(), std::regex("vurn: " + pattern + "\n"))) << errors.str();
  EXPECT_EQ(readAll(log), logBefore) << "the captain's log changed";
}

// Missing, empty, short and wordy files of each kind the game reads at start-up.
INSTANTIATE_TEST_SUITE_P(
    DataFiles, FaultTable,
    ::testing::Values(
        FaultRow{"NoDataFolder", "", Fault::missing, "OB 1: file not found \\({folder}/OB 1\\)"},
        FaultRow{"IslandsMissing", "OB 1", Fault::missing, "OB 1: file not found \\({folder}/OB 1\\)"},
        FaultRow{"FreightersEmpty", "OB 4", Fault::empty, "OB 4: too few items \\(item 1 missing\\)"},
        FaultRow{"DestroyersShort", "OB 8", Fault::itemShort, "OB 8: too few items \\(item 16 missing\\)"},
        FaultRow{"TankersBadDrawing", "OB 5", Fault::badDrawing,
                 "OB 5, aspect 3: unknown command 'Q' at position 10"},
        FaultRow{"MapPointsMissing", "M P", Fault::missing, "M P: file not found \\({folder}/M P\\)"},
        FaultRow{"MapPointsEmpty", "M P", Fault::empty, "M P: too few items \\(item 1 missing\\)"},
        FaultRow{"MapPointsShort", "M P", Fault::itemShort, "M P: too few items \\(item 120 missing\\)"},
        FaultRow{"MapPointsWord", "M P", Fault::wordForNumber, "M P: item 1 is not a number: \"ten\""},
        FaultRow{"CourseMissing", "COUR  *", Fault::missing, "COUR  [0-9]+: file not found \\({folder}/COUR  [0-9]+\\)"},
        FaultRow{"CourseEmpty", "COUR  *", Fault::empty, "COUR  [0-9]+: too few items \\(item 1 missing\\)"},
        FaultRow{"CourseShort", "COUR  *", Fault::itemShort, "COUR  [0-9]+: too few items \\(item 171 missing\\)"},
        FaultRow{"CourseWord", "COUR  *", Fault::wordForNumber, "COUR  [0-9]+: item 1 is not a number: \"ten\""}),
    [](const ::testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.label); });

// The delivered files, untouched, run their three steps.
TEST_F(FaultTable, DeliveredFilesRunClean) {
  EXPECT_EQ(run(folder), 0) << errors.str();
  EXPECT_EQ(errors.str(), "");
}

// ---- the captain's log ----

// A missing log is created, empty, before play, and the game plays.
TEST_F(FaultTable, LogMissingIsCreatedEmpty) {
  fs::remove(log);
  EXPECT_EQ(run(folder), 0) << errors.str();
  EXPECT_EQ(errors.str(), "");
  ASSERT_TRUE(fs::is_regular_file(log));
  EXPECT_EQ(fs::file_size(log), 0u);
}

// A log cut short is named as damaged; the game plays on and leaves the bytes there are.
TEST_F(FaultTable, LogTruncatedIsNamedAndPlayedOn) {
  const std::string cut = readAll(log).substr(0, 100);
  writeAll(log, cut);
  EXPECT_EQ(run(folder), 0) << errors.str();
  EXPECT_EQ(errors.str(), "vurn: LOG1: damaged: 100 bytes is not a whole number of 32-byte records; the game "
                          "plays on and reads what is missing as empty (" + log.string() + ")\n");
  EXPECT_EQ(readAll(log), cut);
}

TEST_F(FaultTable, LogThatIsADirectoryStopsTheGame) {
  fs::remove(log);
  fs::create_directory(log);
  EXPECT_EQ(run(folder), 1);
  EXPECT_EQ(errors.str(), "vurn: LOG1: is a directory (" + log.string() + ")\n");
  EXPECT_TRUE(fs::is_directory(log));
}

// A log the player cannot write stops the game before a patrol rather than at its first sinking.
TEST_F(FaultTable, LogReadOnlyStopsTheGameBeforePlay) {
  const std::string before = readAll(log);
  fs::permissions(log, fs::perms(0444));
  EXPECT_EXIT(asOrdinaryUser([&] { return run(folder); }, errors), ::testing::ExitedWithCode(1),
              "^vurn: LOG1: permission denied \\(" + log.string() + "\\)\n$");
  EXPECT_EQ(readAll(log), before);
}

// The disk fills while the menu clears the log: the game stops naming the log and the fault.
TEST_F(FaultTable, LogOnAFullDiskStopsTheGameAtTheWrite) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  log = "/dev/full";
  EXPECT_EQ(run(folder, "key TAB\nscreen menu\nkey 7\nkey ENTER\nsteps 3\n"), 1);
  EXPECT_EQ(errors.str(), "vurn: LOG1: disk full (/dev/full)\n");
}

// The first copy of the delivered log fills the disk: no half-copied log is left for the
// next game to take.
TEST_F(FaultTable, LogCopiedOntoAFullDiskLeavesNoHalfLog) {
  VurnOptions options;
  options.headless = true;
  options.dataFolder = folder.string();
  options.outFolder = (root / "out").string();
  int status = 0;
  {
    const FileSizeLimit limit(1000);
    status = runHeadless(options, errors);
  }
  EXPECT_EQ(status, 1);
  // The reason is the system's: the copy may see the limit as a short write.
  const std::string expected = "vurn: LOG1: cannot copy the captain's log from " + (folder / "LOG1").string() +
                               " to " + (root / "out" / "LOG1").string() + ": ";
  EXPECT_EQ(errors.str().substr(0, expected.size()), expected) << errors.str();
  EXPECT_FALSE(fs::exists(root / "out" / "LOG1"));
  EXPECT_FALSE(fs::exists(root / "out" / "LOG1.part"));
}

// A windowed game keeps the player's log in the user's data folder; one the player cannot
// write to stops the game with the folder named.
TEST_F(FaultTable, UserDataFolderNotWritableStopsTheGame) {
  const fs::path home = root / "share";
  fs::create_directory(home);
  fs::permissions(home, fs::perms(0555));
  VurnOptions options;
  options.dataFolder = folder.string();
  const std::string pattern = "^LOG1: cannot copy the captain's log from " + folder.string() + "/LOG1 to " +
                              home.string() + "/vurn/LOG1: Permission denied\n$";
  EXPECT_EXIT(asOrdinaryUser(
                  [&] {
                    try {
                      placeLog(options, home.c_str(), nullptr);
                      return 0;
                    } catch (const ConsoleError& error) {
                      errors << error.what() << '\n';
                      return 1;
                    }
                  },
                  errors),
              ::testing::ExitedWithCode(1), pattern);
}

}  // namespace
}  // namespace vurn
