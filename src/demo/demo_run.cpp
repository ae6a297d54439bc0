// The demonstration from start-up to the hand-over, in a window or headless.
#include "demo/demo_run.h"

#include <filesystem>
#include <ostream>

#include "demo/demo_script.h"
#include "demo/demo_start.h"
#include "demo/tour.h"

namespace vurn {

Timing demoTiming() {
  Timing timing;
  timing.waitPollMs = 1.0;
  timing.loopTurnMs = 0.5;
  return timing;
}

void runDemo(Demo& demo) {
  startDemo(demo);
  runTour(demo);
}

void applyDemoFiles(Console& console, const DemoSettings& settings) {
  console.setDataFolder(settings.dataFolder);
  if (!settings.logFile.empty()) console.setFilePath("LOG1", settings.logFile);
}

// The members are built in their declared order: the console takes the frontend, and the demo
// keeps references to the console and state, so those must exist first and outlive it.
HeadlessDemo::HeadlessDemo(DemoSettings settings)
    : settings_(std::move(settings)),
      console_(std::make_unique<Console>(frontend_, demoTiming())),
      state_(std::make_unique<GameState>()),
      demo_(std::make_unique<Demo>(*console_, *state_)) {
  applyDemoFiles(*console_, settings_);
  // Ten characters of date, one separator skipped, then the time; a clock text shorter than eleven
  // characters makes substr throw out of the constructor.
  console_->setClock(settings_.clock.substr(0, 10), settings_.clock.substr(11));
  demo_->gameOptions = settings_.gameOptions;
}

HeadlessDemo::~HeadlessDemo() = default;

int HeadlessDemo::run(std::string_view script, const std::string& scriptName, std::ostream& errors) {
  try {
    std::filesystem::create_directories(settings_.outFolder);
    // The script is parsed whole here, so a bad line ends with status 1 before anything is drawn.
    ScriptPlayer runner(*console_, frontend_, parseDemoScript(script, scriptName), settings_.outFolder,
                        scriptName, "the demonstration");
    runner.attach();
    // Never returns: the run leaves this block only by an exception.
    runDemo(*demo_);
  } catch (const ProgramEnd& end) {
    // The runner died with the try block, so no wait may call back into it.
    frontend_.onWait = nullptr;
    return end.status;
  } catch (const std::exception& error) {
    frontend_.onWait = nullptr;
    errors << "vurndemo: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace vurn
