// The demonstration driven by a script on the virtual clock with the delivered data.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "demo/demo_run.h"

namespace vurn {

// Runs a script through a headless demo, then lets a test inspect the demo's state, its screen and
// its frontend. Messages from run() gather in errors_, which is not emptied between runs.
class ScriptedDemo {
 public:
  ScriptedDemo() : demo_(makeSettings()) {}

  int run(const std::string& script) { return demo_.run(script, "test script", errors_); }

  Demo& demo() { return demo_.demo(); }
  HeadlessFrontend& frontend() { return demo_.frontend(); }
  const Screen& screen() { return demo_.console().screen(); }
  std::string errors() const { return errors_.str(); }

  static std::string outFolder() { return std::string(VURN_TEST_OUTPUT) + "/demo"; }

 private:
  // Static because it supplies demo_'s constructor argument, before the members exist. It also
  // creates the output folder.
  static DemoSettings makeSettings() {
    DemoSettings s;
    s.dataFolder = VURN_DATA_DIR;
    s.outFolder = outFolder();
    s.clock = "03-14-1943 14:23:00";
    s.gameOptions = {"--data", VURN_DATA_DIR};
    std::filesystem::create_directories(s.outFolder);
    return s;
  }

  HeadlessDemo demo_;
  std::ostringstream errors_;
};

}  // namespace vurn
