// The game's screen table holds every screen the game leaves for, and a table that lacks one
// stops the game with its name rather than showing a blank control room.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "programs/game_screens.h"
#include "game/screen_loop.h"

namespace vurn {
namespace {

TEST(ScreenTable, HoldsEveryScreenTheGameLeavesForAndNamesAMissingOne) {
  EXPECT_NO_THROW(checkScreenTable(gameScreens()));
  for (ScreenId id : screensLeftFor) {
    ScreenTable screens = gameScreens();
    screens.erase(id);
    try {
      checkScreenTable(screens);
      ADD_FAILURE() << screenName(id) << ": no error";
    } catch (const std::logic_error& error) {
      EXPECT_EQ(std::string(error.what()),
                std::string("the screen \"") + screenName(id) + "\" is missing from the screen table");
    }
  }
}

}  // namespace
}  // namespace vurn
