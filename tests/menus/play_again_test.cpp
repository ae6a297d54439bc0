// A new game forgets the last one whole, down to the speaker's music settings.
#include "menu_fixture.h"
#include "menus/play_again.h"

namespace vurn {
namespace {

// The last `n` lines of a sound log without their times: "HZ DURATION" each.
std::vector<std::string> lastTones(const std::string& log, std::size_t n) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = log.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = log.substr(at, end - at);
    lines.push_back(line.substr(line.find(' ') + 1));
  }
  return {lines.end() - static_cast<long>(std::min(n, lines.size())), lines.end()};
}

class NewGame : public MenuFixture {
 protected:
  NewGame() { console.setDataFolder(VURN_DATA_DIR); }
};

TEST_F(NewGame, PlaysMusicAsTheFirstGameDid) {
  HeadlessFrontend freshFrontend;
  Console fresh(freshFrontend);
  fresh.play("CP4");
  console.play("T200O2L16MSMBCP4");
  console.keyTrap(0, TrapState::On);
  state.settings.difficulty = 4;
  answers({" "});  // the new orders read
  EXPECT_EQ(run(startNewGame), ScreenId::controlRoom);
  console.play("CP4");
  EXPECT_EQ(lastTones(frontend.soundLog(), 3), lastTones(freshFrontend.soundLog(), 3));
  EXPECT_EQ(state.settings.difficulty, 0);
  EXPECT_EQ(state.settings.soundOn, 1);
  for (int trap = 1; trap <= 14; ++trap) EXPECT_EQ(console.trapState(trap), TrapState::Off) << trap;
}

}  // namespace
}  // namespace vurn
