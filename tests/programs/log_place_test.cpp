// Where the player's captain's log lives: the user's data folder, copied from the delivered
// log once and never again; --log as given; headless runs in their output folder.
#include "programs/log_place.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "console/console.h"

namespace vurn {
namespace {

namespace fs = std::filesystem;

// An absolute first path wins and gets /vurn added. A relative, empty or unset one is passed over
// for .local/share/vurn under the home folder, and with neither set the answer is an empty string,
// which callers have to check for.
TEST(LogPlace, TheUsersDataFolder) {
  struct Case {
    const char *xdg, *home, *folder;
  };
  for (const Case c : {Case{"/x/data", "/home/a", "/x/data/vurn"}, Case{"relative", "/home/a", "/home/a/.local/share/vurn"},
                       Case{nullptr, "/home/a", "/home/a/.local/share/vurn"}, Case{"", "/home/a", "/home/a/.local/share/vurn"},
                       Case{nullptr, nullptr, ""}}) {
    EXPECT_EQ(userDataFolder(c.xdg, c.home), c.folder) << (c.xdg ? c.xdg : "unset") << ", " << (c.home ? c.home : "unset");
  }
}

// Gives each test a data folder whose LOG1 holds the word "delivered", so a test can tell by
// content which log it is reading. The output folder is named but not created, and the files stay
// on disk after the test.
class PlaceLog : public ::testing::Test {
 protected:
  PlaceLog() {
    // Clears what an earlier run left, since a player's log already in place would not be copied
    // again. Though root is declared further down, it is initialised before this body runs.
    fs::remove_all(root);
    fs::create_directories(root + "/data");
    std::ofstream(root + "/data/LOG1", std::ios::binary) << "delivered";
    options.dataFolder = root + "/data";
    options.outFolder = root + "/out";
  }
  static std::string contents(const std::string& path) {
    // A file that cannot be opened reads as an empty string, so a missing log fails the comparison
    // with its expected text.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A folder of each test's own, as tests run side by side.
  std::string root = std::string(VURN_TEST_OUTPUT) + "/programs/log-place-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
  VurnOptions options;
};

TEST_F(PlaceLog, TheGameCopiesTheDeliveredLogOnceAndKeepsThePlayers) {
  const std::string xdg = root + "/xdg";
  const std::string log = placeLog(options, xdg.c_str(), "/nowhere");
  EXPECT_EQ(log, xdg + "/vurn/LOG1");
  EXPECT_EQ(contents(log), "delivered");
  std::ofstream(log, std::ios::binary) << "the player's record";
  // With both logs changed, the second call shows two things: it does not copy over the player's
  // log, and it does not write back to the delivered one.
  std::ofstream(root + "/data/LOG1", std::ios::binary) << "rebuilt";
  EXPECT_EQ(placeLog(options, xdg.c_str(), "/nowhere"), log);
  EXPECT_EQ(contents(log), "the player's record");
  EXPECT_EQ(contents(root + "/data/LOG1"), "rebuilt");
}

TEST_F(PlaceLog, ThePlayersCopyIsWritableThoughTheDeliveredLogIsNot) {
  // A copy that took over its source's read-only permissions would leave a log the game cannot
  // write to.
  fs::permissions(root + "/data/LOG1", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string xdg = root + "/xdg";
  const std::string log = placeLog(options, xdg.c_str(), nullptr);
  // Looks at the permission bit instead of trying a write, which would succeed for root whatever
  // the bit says.
  EXPECT_NE(fs::status(log).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(contents(log), "delivered");
}

TEST_F(PlaceLog, AHeadlessRunStartsFromAFreshCopyInItsOutputFolder) {
  options.headless = true;
  const std::string home = root + "/home";
  // The second round finds the first round's text in the output folder and must replace it, unlike
  // a windowed game, which keeps the log it finds.
  for (int run = 0; run < 2; ++run) {
    const std::string log = placeLog(options, nullptr, home.c_str());
    EXPECT_EQ(log, root + "/out/LOG1");
    EXPECT_EQ(contents(log), "delivered");
    std::ofstream(log, std::ios::binary) << "written by the run";
  }
  EXPECT_FALSE(fs::exists(home)) << "the user's folder is never touched";
}

TEST_F(PlaceLog, AHeadlessRunNeverReplacesTheDeliveredLogOrThePlayers) {
  options.headless = true;
  const std::string xdg = root + "/xdg";
  fs::create_directories(xdg + "/vurn");
  std::ofstream(xdg + "/vurn/LOG1", std::ios::binary) << "the player's record";
  fs::create_directories(root + "/linked");
  // A hard link is the same file under another path, so comparing paths would miss it, and writing
  // the fresh copy there could change the delivered log.
  fs::create_hard_link(root + "/data/LOG1", root + "/linked/LOG1");
  struct Case {
    std::string out, whose;
  };
  // The delivered log is reached by its plain path, by a roundabout spelling of it and by the hard
  // link; the last case aims at the player's own folder.
  for (const Case& c : {Case{root + "/data", "delivered"}, Case{root + "/out/../data/.", "delivered"},
                        Case{root + "/linked", "delivered"}, Case{xdg + "/vurn", "player's"}}) {
    options.outFolder = c.out;
    try {
      placeLog(options, xdg.c_str(), nullptr);
      ADD_FAILURE() << c.out << ": no error";
    } catch (const ConsoleError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("holds the " + c.whose + " captain's log"), std::string::npos) << message;
      EXPECT_NE(message.find("--out DIR"), std::string::npos) << message;
    }
  }
  // Checked after the refusals, as an error thrown once the file had been overwritten would come
  // too late.
  EXPECT_EQ(contents(root + "/data/LOG1"), "delivered");
  EXPECT_EQ(contents(xdg + "/vurn/LOG1"), "the player's record");
}

TEST_F(PlaceLog, LogOptionIsTakenAsGiven) {
  options.logFile = root + "/mine";
  // Both folder arguments are null, so a log given by option must be taken before any folder is
  // looked for.
  for (bool headless : {false, true}) {
    options.headless = headless;
    EXPECT_EQ(placeLog(options, nullptr, nullptr), root + "/mine");
  }
  EXPECT_FALSE(fs::exists(root + "/mine")) << "the game creates it when it first opens it";
}

TEST_F(PlaceLog, WithoutAnyFolderTheGameSaysHowToGiveOne) {
  try {
    placeLog(options, nullptr, nullptr);
    FAIL() << "no error";
  } catch (const ConsoleError& error) {
    EXPECT_NE(std::string(error.what()).find("--log FILE"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace vurn
