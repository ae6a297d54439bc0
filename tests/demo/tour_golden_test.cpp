// One whole tour, shot at every screen and caption, against the pictures a person has looked
// at. VURN_REGENERATE_GOLDEN=1 writes them afresh (look at each before committing it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden.h"
#include "scripted_demo.h"

namespace vurn {
namespace {

// Each caption pause is met with `idle` and cut short with a key; the radar's sweep and the
// crossing ships are not waiting for keys, so they are met by the clock.
const char* const tourScript = R"(
wait 1000
shot tour-00-title
wait 20000
shot tour-01-teletype
idle
shot tour-02-teletype-end
key SPACE
idle
shot tour-03-main-screen
key SPACE
idle
shot tour-04-navigation
key SPACE
idle
shot tour-05-chart
key SPACE
idle
shot tour-06-closer-look
key SPACE
idle
shot tour-07-quadrant-map
key SPACE
idle
shot tour-08-shoals
key SPACE
idle
shot tour-09-to-radar
key SPACE
wait 1000
shot tour-10-radar
idle
shot tour-11-to-log
key SPACE
idle
shot tour-12-log
key SPACE
idle
shot tour-13-log-order
key SPACE
idle
shot tour-14-real-ships
key SPACE
idle
shot tour-15-destroyers
key SPACE
wait 1500
shot tour-16-freighter
wait 3000
shot tour-17-oil-tanker
wait 3000
shot tour-18-transport
wait 3000
shot tour-19-patrol-craft
wait 3000
shot tour-20-destroyer
idle
shot tour-21-shooting
key SPACE
idle
shot tour-22-depth-charges
key SPACE
idle
shot tour-23-pay-attention
key SPACE
idle
shot tour-24-damage-report
key SPACE
idle
shot tour-25-damage-caption
key SPACE
wait 1000
shot tour-26-next-teletype
)";

const std::vector<std::string> shots = {
    "tour-00-title",         "tour-01-teletype",      "tour-02-teletype-end", "tour-03-main-screen",
    "tour-04-navigation",    "tour-05-chart",         "tour-06-closer-look",  "tour-07-quadrant-map",
    "tour-08-shoals",        "tour-09-to-radar",      "tour-10-radar",        "tour-11-to-log",
    "tour-12-log",           "tour-13-log-order",     "tour-14-real-ships",   "tour-15-destroyers",
    "tour-16-freighter",     "tour-17-oil-tanker",    "tour-18-transport",    "tour-19-patrol-craft",
    "tour-20-destroyer",     "tour-21-shooting",      "tour-22-depth-charges", "tour-23-pay-attention",
    "tour-24-damage-report", "tour-25-damage-caption", "tour-26-next-teletype",
};

TEST(DemoTour, EveryScreenAndCaptionOfOneTourAsAPersonSawIt) {
  ScriptedDemo run;
  ASSERT_EQ(run.run(tourScript), 0) << run.errors();
  // The tour came round to its second teletype: nothing of the first was skipped.
  EXPECT_EQ(run.demo().tourStage, 0);
  for (const std::string& shot : shots) {
    SCOPED_TRACE(shot);
    EXPECT_EQ(compareShotWithGolden(ScriptedDemo::outFolder() + "/" + shot + ".png",
                                    std::string(VURN_GOLDEN_DIR) + "/" + shot + ".png"),
              "");
  }
}

}  // namespace
}  // namespace vurn
