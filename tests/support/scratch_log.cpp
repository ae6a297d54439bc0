// A captain's log of the test's own.
#include "scratch_log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vurn {

// Names a log after the running test, with slashes made underscores so that a parameterised name
// like Logs/Full.Sinks/0 stays one file name.
std::string scratchLog(const std::string& folder, const std::string& from) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info == nullptr ? "outside-a-test"
                                     : std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/LOG1-" + name;
  // A log left by an earlier run would make copy_file fail, or greet a test that asked for none.
  std::filesystem::remove(path);
  if (!from.empty()) std::filesystem::copy_file(from, path);
  return path;
}

}  // namespace vurn
