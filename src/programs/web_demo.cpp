// The tour in the browser's page.
#include <ostream>

#include "console/console.h"
#include "console/web/web_frontend.h"
#include "demo/demo_run.h"
#include "launch/run_support.h"
#include "programs/tour_start.h"
#include "programs/web_runs.h"

namespace vurn {

int runWebDemo(const DemoOptions& options, std::ostream& errors) {
  try {
    WebOptions page;
    page.volume = options.volume;
    page.mute = options.mute;
    WebFrontend frontend(page);
    // runTourOn leaves only by throwing, so the try block needs no return: the status comes from a
    // handler, the one ProgramEnd carries or 1 for another standard exception.
    runTourOn(frontend, options.settings);
  } catch (const ProgramEnd& end) {
    return end.status;
  } catch (const std::exception& error) {
    errors << "vurndemo: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace vurn
