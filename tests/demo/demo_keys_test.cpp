// The demonstration's keys: any key cuts a caption short, F2 silences the rest of the run,
// the radar's sweep stops after 23 passes or on a key, and F1 hands over to the game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../console/screen_text.h"
#include "scripted_demo.h"

namespace vurn {
namespace {

struct Tone {
  long ms, hz, duration;
};

std::vector<Tone> tones(const std::string& soundLog) {
  std::vector<Tone> out;
  std::istringstream lines(soundLog);
  Tone t{};
  while (lines >> t.ms >> t.hz >> t.duration) out.push_back(t);
  return out;
}

// The teletype is stopped by a key a second after it starts (the title stands three).
const std::string stopTheTeletype = "wait 4000\nkey SPACE\nidle\n";

// From one caption pause to the next, `count` times.
std::string nextCaptions(int count) {
  std::string script;
  for (int n = 0; n < count; ++n) script += "key SPACE\nidle\n";
  return script;
}

TEST(DemoKeys, AKeyCutsACaptionShortAndTheNextOneShowsAtOnce) {
  ScriptedDemo run;
  ASSERT_EQ(run.run(stopTheTeletype + "wait 500\nkey SPACE\nidle\nquit\n"), 0) << run.errors();
  EXPECT_NE(testing::rowText(run.screen(), 3).find("NOW LET'S LOOK AT SOME NAVIGATION"), std::string::npos)
      << testing::rowText(run.screen(), 3);
  // Half a second into a caption of ten seconds.
  EXPECT_LT(run.frontend().nowMs(), 4000 + 1000);
}

// The depth-charge caption is the fifteenth pause after the teletype's.
const std::string toTheDepthCharges = nextCaptions(15) + "quit\n";

TEST(DemoKeys, F2DuringTheTeletypeSilencesTheMorseAndLaterTheDepthCharges) {
  ScriptedDemo run;
  ASSERT_EQ(run.run("wait 5000\nkey F2\nidle\n" + toTheDepthCharges), 0) << run.errors();
  ASSERT_EQ(run.demo().state.compartments.damage[2], 1) << "the tour did not reach the depth charges";
  EXPECT_EQ(run.demo().state.settings.soundOn, 0);
  bool keyedBefore = false;
  for (const Tone& tone : tones(run.frontend().soundLog())) {
    if (tone.ms < 5000) keyedBefore = keyedBefore || tone.hz > 37;
    // The character being keyed when F2 came ends its code; nothing sounds after it.
    if (tone.ms > 6500) {
      EXPECT_TRUE(tone.hz == 0 || tone.hz == 37) << tone.ms << " " << tone.hz;
    }
  }
  EXPECT_TRUE(keyedBefore);
}

TEST(DemoKeys, WithSoundOnTheDepthChargesSoundTheirThreeTones) {
  ScriptedDemo run;
  ASSERT_EQ(run.run(stopTheTeletype + toTheDepthCharges.substr(std::string("key SPACE\nidle\n").size())), 0)
      << run.errors();
  ASSERT_EQ(run.demo().state.compartments.damage[2], 1);
  std::vector<Tone> charges;
  for (const Tone& tone : tones(run.frontend().soundLog())) {
    if (tone.hz == 80 || tone.hz == 100) charges.push_back(tone);
  }
  ASSERT_EQ(charges.size(), 3u);
  // 2, 8 and 4 ticks of the timer, one after the other.
  EXPECT_EQ(charges[0].hz, 80);
  EXPECT_EQ(charges[0].duration, 110);
  EXPECT_EQ(charges[1].hz, 100);
  EXPECT_EQ(charges[1].duration, 439);
  EXPECT_EQ(charges[2].hz, 80);
  EXPECT_EQ(charges[2].duration, 220);
  EXPECT_EQ(charges[1].ms, charges[0].ms + 110);
}

TEST(DemoKeys, TheRadarSweepsTwentyThreePassesUnlessAKeyStopsIt) {
  // The radar caption is the eighth pause after the teletype's.
  const std::string toTheRadar = stopTheTeletype + nextCaptions(6) + "key SPACE\n";
  struct Case {
    const char* name;
    std::string then;
    float passes;
  };
  const Case cases[] = {
      {"left alone", "wait 5000\nquit\n", 23},
      {"a key in the fifth pass", "wait 450\nkey SPACE\nwait 1000\nquit\n", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDemo run;
    ASSERT_EQ(run.run(toTheRadar + c.then), 0) << run.errors();
    EXPECT_EQ(run.demo().radarPasses, c.passes);
    // The next caption is up.
    EXPECT_NE(testing::rowText(run.screen(), 4).find("LET'S READ THE CAPTAIN'S LOG"), std::string::npos)
        << testing::rowText(run.screen(), 4);
  }
}

TEST(DemoKeys, F1HandsOverToTheGameWithTheSameDataEvenDuringTheTeletype) {
  for (const char* at : {"1000", "6000"}) {
    SCOPED_TRACE(at);
    ScriptedDemo run;
    ASSERT_EQ(run.run(std::string("wait ") + at + "\nkey F1\nwait 60000\nquit\n"), 0) << run.errors();
    const std::string& line = run.frontend().handedOverTo();
    EXPECT_TRUE(line.ends_with(std::string("/vurn --data ") + VURN_DATA_DIR)) << line;
    // Within the Morse string being played when it was pressed.
    EXPECT_LT(run.frontend().nowMs(), std::stod(at) + 1000);
  }
}

TEST(DemoScript, TheGamesCommandsThatNeedAStateAreRefusedByLine) {
  ScriptedDemo run;
  EXPECT_EQ(run.run("wait 10\nsteps 5\n"), 1);
  EXPECT_NE(run.errors().find("test script, line 2: steps needs a game"), std::string::npos) << run.errors();
}

}  // namespace
}  // namespace vurn
