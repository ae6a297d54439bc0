// The control room at the start of a game, pixel for pixel against the picture a person has
// looked at. VURN_REGENERATE_GOLDEN=1 writes the picture afresh instead (look at it before
// committing it).
#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "golden.h"
#include "scripted_game.h"

namespace vurn {
namespace {

TEST(GoldenPicture, ControlRoomAtTheStartOfAGame) {
  ScriptedGame run(1, "01-01-1943 12:00:00");
  ASSERT_EQ(run.run("quit\n"), 0) << run.errors();
  const Screen& screen = run.game().console.screen();
  EXPECT_EQ(compareWithGolden(screen, std::string(VURN_GOLDEN_DIR) + "/control_room_start.png",
                              std::string(VURN_TEST_OUTPUT) + "/control_room_start.png"),
            "");
}

}  // namespace
}  // namespace vurn
