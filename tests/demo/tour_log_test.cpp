// The captain's log in the tour is only read: a log the user may not write (an installed
// copy's) shows as a person saw it, and a missing one stops the tour without being created.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "demo/demo_run.h"
#include "golden.h"
#include "ordinary_user.h"

namespace vurn {
namespace {

namespace fs = std::filesystem;

// The tour up to its log screen, shared with the install test.
std::string toTheLog() {
  std::ifstream file(VURN_TO_THE_LOG, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A folder of the test's own under the system's temporary folder, which every user can
// reach: the delivered data, a copy of the delivered log, and a folder for the shots that
// every user may write.
class TourLog : public ::testing::Test {
 protected:
  TourLog() {
    root = fs::temp_directory_path() / ("vurn_tour_log_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "out");
    fs::copy(VURN_DATA_DIR, root / "data");
    fs::permissions(root, fs::perms(0755));
    fs::permissions(root / "data", fs::perms(0755));
    fs::permissions(root / "out", fs::perms(0777));
    settings.dataFolder = (root / "data").string();
    settings.logFile = (root / "LOG1").string();
    settings.outFolder = (root / "out").string();
    settings.clock = "03-14-1943 14:23:00";
  }
  ~TourLog() override {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  fs::path root;
  DemoSettings settings;
  std::ostringstream errors;
};

TEST_F(TourLog, ALogTheUserMayNotWriteShowsAsAPersonSawIt) {
  fs::copy_file(root / "data" / "LOG1", settings.logFile);
  fs::permissions(settings.logFile, fs::perms(0444));
  EXPECT_EXIT(asOrdinaryUser(
                  [&] {
                    HeadlessDemo demo(settings);
                    return demo.run(toTheLog(), "test script", errors);
                  },
                  errors),
              ::testing::ExitedWithCode(0), "^$");
  EXPECT_EQ(compareShotWithGolden((root / "out" / "log.png").string(),
                                  std::string(VURN_GOLDEN_DIR) + "/tour-12-log.png"),
            "");
}

TEST_F(TourLog, AMissingLogStopsTheTourAndIsNotCreated) {
  HeadlessDemo demo(settings);
  EXPECT_EQ(demo.run(toTheLog(), "test script", errors), 1);
  EXPECT_EQ(errors.str(), "vurndemo: LOG1: file not found (" + settings.logFile + ")\n");
  EXPECT_FALSE(fs::exists(settings.logFile));
  EXPECT_FALSE(fs::exists(root / "out" / "log.png"));
}

}  // namespace
}  // namespace vurn
