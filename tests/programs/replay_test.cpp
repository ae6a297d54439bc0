// Recording and replaying: a patrol recorded in one run plays back in another to the same
// state and picture, and a damaged recording is refused naming its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/console.h"
#include "console/recording.h"
#include "programs/game_runs.h"
#include "game/state_dump.h"

namespace vurn {
namespace {

const std::string folder = std::string(VURN_TEST_OUTPUT) + "/programs";

// Options for a run with a log of its own, copied afresh so that what an earlier run wrote cannot
// change this one. The folder must exist before the copy.
VurnOptions headless(const std::string& logName) {
  VurnOptions o;
  o.headless = true;
  o.dataFolder = VURN_DATA_DIR;
  o.outFolder = folder;
  o.logFile = folder + "/" + logName;
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(std::string(VURN_DATA_DIR) + "/LOG1", o.logFile,
                             std::filesystem::copy_options::overwrite_existing);
  return o;
}

TEST(Replay, ARecordedPatrolPlaysBackToTheSameStateAndPicture) {
  VurnOptions recordOptions = headless("LOG1-recorded");
  recordOptions.seed = 7;
  recordOptions.clock = "03-15-1943 06:30:07";
  recordOptions.passMs = 80;
  recordOptions.record = folder + "/patrol.vurnrec";
  std::ostringstream errors;
  // Held by pointer so that the test can destroy the game, and with it close the recording, before
  // reading the file back.
  auto recorded = std::make_unique<HeadlessGame>(recordOptions);
  ASSERT_EQ(recorded->run("key E\nkey F1\nsteps 20\nkey RIGHT\nsteps 15\nkey F2\nsteps 10\nkey 5\nkey F4\n"
                          "steps 12\nkey LEFT\nwait 700\n",
                          "patrol", errors, throughRadioRoom),
            0)
      << errors.str();
  // State and picture are copied out now because the reset below destroys the game that holds
  // them.
  const std::string finalState = stateJson(recorded->game());
  const std::vector<std::uint8_t> finalPicture = recorded->console().screen().pixels();
  recorded.reset();  // closes the recording

  const Recording recording = readRecording(recordOptions.record);
  // The script presses seven keys; the other two come from the opening, throughRadioRoom.
  EXPECT_EQ(recording.keys.size(), 9u);
  EXPECT_EQ(recording.seed, 7);
  EXPECT_EQ(recording.clock, "03-15-1943 06:30:07");
  // The script waits on after its last key, so the keys alone do not tell when the run ended.
  ASSERT_TRUE(recording.closedAt.has_value());

  // Seed, clock and pace come from the recording alone.
  VurnOptions replayOptions = headless("LOG1-replayed");
  replayOptions.replay = recordOptions.record;
  HeadlessGame replayed(replayOptions);
  ASSERT_EQ(replayed.replay(errors), 0) << errors.str();
  // The script asks for 20 + 15 + 10 + 12 = 57 steps, so passing 50 shows that the patrol was
  // really played through.
  EXPECT_GT(replayed.game().steps, 50u);
  EXPECT_EQ(stateJson(replayed.game()), finalState);
  EXPECT_EQ(replayed.console().screen().pixels(), finalPicture);
}

TEST(Replay, ADamagedRecordingIsRefusedNamingItsLine) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // Lines count from 1, the heading included. The second text gives a key four numbers where five
  // are needed; in the third, g is no hexadecimal digit; the fourth is refused for its unknown
  // line before the lack of a clock is mentioned.
  const Case cases[] = {
      {"a shopping list\n", "line 1: not a VURN recording"},
      {"vurn-recording 1\nclock 01-01-1943 12:00:00\nkey 5 0 500 65\n", "line 3: a key needs WAIT STEP MS CHAR SCAN"},
      {"vurn-recording 1\nclock 01-01-1943 12:00:00\nlog 0g\n", "line 3: the log's bytes are not hexadecimal"},
      {"vurn-recording 1\nspeed 3\n", "line 2: unknown line \"speed\""},
  };
  const std::string path = folder + "/damaged.vurnrec";
  for (const Case& c : cases) {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // it is read.
    std::ofstream(path) << c.text;
    try {
      readRecording(path);
      ADD_FAILURE() << c.text;
    } catch (const ConsoleError& error) {
      EXPECT_EQ(error.what(), "recording \"" + path + "\", " + c.fault);
    }
  }
}

}  // namespace
}  // namespace vurn
