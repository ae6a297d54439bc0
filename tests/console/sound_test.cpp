// The speaker's queue on the headless front end: tones end to end, silencing, room to queue.
#include <gtest/gtest.h>

#include <string>

#include "console/headless.h"
#include "console/screen.h"
#include "console/speaker.h"

namespace vurn {
namespace {

TEST(Speaker, TonesFollowEachOtherFromTheMomentTheSpeakerWasIdle) {
  HeadlessFrontend frontend;
  Speaker speaker(frontend);
  speaker.queue(0, 900, 3 * tickMs);
  speaker.queue(10, 2500, tickMs);
  speaker.queue(500, 80, 2 * tickMs);  // the speaker fell idle at 219.7 ms
  EXPECT_EQ(frontend.soundLog(), "0 900 165\n165 2500 55\n500 80 110\n");
  EXPECT_NEAR(speaker.endMs(), 500 + 2 * tickMs, 1e-9);
}

TEST(Speaker, SilenceStopsAtOnceAndTheNextToneStartsThen) {
  HeadlessFrontend frontend;
  Speaker speaker(frontend);
  speaker.queue(0, 1000, 1000);
  speaker.queue(0, 1200, 1000);
  speaker.silence(250);
  speaker.queue(300, 37, 100);
  EXPECT_EQ(frontend.soundLog(), "0 1000 1000\n1000 1200 1000\n250 37 0\n300 37 100\n");
  EXPECT_EQ(speaker.roomAt(300, 32), 300);
}

TEST(Speaker, ThirtyTwoEntriesWaitBesidesTheOneSounding) {
  HeadlessFrontend frontend;
  Speaker speaker(frontend);
  for (int i = 0; i < 33; ++i) {
    EXPECT_EQ(speaker.roomAt(0), 0) << "entry " << i;
    speaker.queue(0, 1000, 100);
  }
  // The 34th fits once the second entry has started, three more once the fourth has.
  EXPECT_EQ(speaker.roomAt(0), 100);
  EXPECT_EQ(speaker.roomAt(0, 3), 300);
  EXPECT_EQ(speaker.roomAt(150), 150);
  EXPECT_EQ(speaker.roomAt(5000), 5000);
}

TEST(Headless, AWaitJumpsTheClockAfterTheHookAndDeliversKeys) {
  struct Keys : KeySink {
    void keyPressed(const KeyEvent& key) override { typed += key.ch; }
    std::string typed;
  } keys;
  Screen screen;
  HeadlessFrontend frontend;
  std::string seen;
  frontend.onWait = [&] {
    seen += std::to_string(static_cast<int>(frontend.nowMs())) + ";";
    if (frontend.waits() == 2) frontend.pressKey({'Y', 0});
  };
  frontend.waitUntil(40, screen, keys, true);
  EXPECT_EQ(frontend.nowMs(), 40);
  // A key arrives: the wait ends at once without moving the clock.
  frontend.waitUntil(90, screen, keys, true);
  EXPECT_EQ(frontend.nowMs(), 40);
  EXPECT_EQ(keys.typed, "Y");
  // Without returnOnKey a wait runs to its end; a wait into the past keeps the clock.
  frontend.pressKey({'N', 0});
  frontend.waitUntil(90, screen, keys, false);
  frontend.waitUntil(10, screen, keys, false);
  EXPECT_EQ(frontend.nowMs(), 90);
  EXPECT_EQ(keys.typed, "YN");
  EXPECT_EQ(seen, "0;40;40;90;");
  EXPECT_EQ(frontend.screen(), &screen);
}

}  // namespace
}  // namespace vurn
