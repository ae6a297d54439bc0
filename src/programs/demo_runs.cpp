// The demonstration in a window, or headless from a script.
#include "programs/demo_runs.h"

#include <ostream>

#include "console/console.h"
#include "console/sdl/sdl_frontend.h"
#include "launch/run_support.h"
#include "programs/tour_start.h"

namespace vurn {

int runHeadlessDemo(const DemoOptions& options, std::ostream& out, std::ostream& errors) {
  try {
    const std::string script = readScript(options.script);
    HeadlessDemo demo(options.settings);
    const int status = demo.run(script, options.script, errors);
    if (!demo.frontend().handedOverTo().empty()) out << demo.frontend().handedOverTo() << '\n';
    if (!options.soundLog.empty()) writeSoundLog(options.soundLog, demo.frontend().soundLog());
    return status;
  } catch (const std::exception& error) {
    errors << "vurndemo: " << error.what() << '\n';
    return 1;
  }
}

int runWindowedDemo(const DemoOptions& options, std::ostream& errors) {
  try {
    SdlOptions window;
    window.scale = options.scale;
    window.integerScaling = options.integerScale;
    window.fullscreen = options.fullscreen;
    window.volume = options.volume;
    window.mute = options.mute;
    window.title = "VURN DEMONSTRATION";
    auto frontend = makeSdlFrontend(window);
    runTourOn(*frontend, options.settings);
  } catch (const ProgramEnd& end) {
    return end.status;
  } catch (const HandOver& next) {
    // F1: the tour, its console and its window are gone by now, so the game starts on a
    // display and a sound device that nothing of the tour holds any more.
    errors.flush();
    try {
      startProgram(next);
    } catch (const ConsoleError& error) {
      errors << "vurndemo: " << error.what() << '\n';
      return 1;
    }
  } catch (const std::exception& error) {
    errors << "vurndemo: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace vurn
