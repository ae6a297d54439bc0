// The cover screen: its fixed parts as a picture a person has looked at, new numbers on
// every showing, its one highlighted cell, and the game found as it was left.
#include <cstdlib>

#include "console/screen.h"
#include "golden.h"
#include "menu_fixture.h"
#include "menus/cover_screen.h"
#include "game/state_dump.h"

namespace vurn {
namespace {

constexpr int cellColumns[] = {13, 28, 43, 58, 73};

// Paints a block of text cells black: columns `first`..`last` of rows `top`..`bottom`.
void blankCells(Screen& screen, int top, int bottom, int first, int last) {
  for (int y = (top - 1) * 8; y < bottom * 8; ++y) {
    for (int x = (first - 1) * 8; x < last * 8; ++x) screen.setPixel(x, y, 0);
  }
}

class CoverScreen : public MenuFixture {
 protected:
  CoverScreen() {
    game.screen = ScreenId::cover;
    atQuestion = [this] { shown.push_back(console.screen()); };
  }

  std::optional<ScreenId> show() { return run(coverScreen); }

  // What never changes: the numbers and the band the highlighted cell may fall in blanked.
  static Screen fixedParts(Screen screen) {
    for (int column : cellColumns) blankCells(screen, 4, 22, column, column + 5);
    blankCells(screen, 5, 20, 40, 50);
    return screen;
  }

  // The text of the six characters of a cell, read in white on black.
  static std::string cell(const Screen& screen, int row, int column) {
    return testing::rowText(screen, row).substr(column - 1, 6);
  }

  std::vector<Screen> shown;  // the screen at each question
};

TEST_F(CoverScreen, FixedPartsMatchTheirPicture) {
  answers({"N"});
  show();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].mode(), ScreenMode::Text80);
  EXPECT_EQ(compareWithGolden(fixedParts(shown[0]), std::string(VURN_GOLDEN_DIR) + "/cover_screen_fixed.png",
                              std::string(VURN_TEST_OUTPUT) + "/cover_screen_fixed.png"),
            "");
}

TEST_F(CoverScreen, ShowsNewNumbersEachTimeAndOneHighlightedCell) {
  answers({"N"});
  show();
  answers({"N"});
  show();
  ASSERT_EQ(shown.size(), 2u);
  int changed = 0;
  for (int row = 4; row <= 22; ++row) {
    for (int column : cellColumns) {
      for (const Screen& screen : shown) {
        const std::string text = cell(screen, row, column);
        if (column == 43 && testing::rowText(screen, row, 7).substr(39, 11) == "    39.95  ") continue;
        const float value = std::strtof(text.c_str(), nullptr);
        EXPECT_TRUE(text[3] == '.' && value >= 0 && value < 300.1f) << row << "," << column << ": " << text;
      }
      changed += cell(shown[0], row, column) != cell(shown[1], row, column);
    }
  }
  EXPECT_GT(changed, 85);
  EXPECT_EQ(fixedParts(shown[0]).pixels(), fixedParts(shown[1]).pixels());
  for (const Screen& screen : shown) {
    std::vector<int> highlighted;
    for (int row = 1; row <= 25; ++row) {
      const std::string inverse = testing::rowText(screen, row, 7);
      if (inverse.size() >= 50 && inverse.substr(39, 11) == "    39.95  ") highlighted.push_back(row);
    }
    ASSERT_EQ(highlighted.size(), 1u);
    EXPECT_GE(highlighted[0], 5);
    EXPECT_LE(highlighted[0], 20);
  }
}

TEST_F(CoverScreen, CapitalYEndsTheProgramOnTheWideScreen) {
  answers({"Y"});
  EXPECT_THROW(show(), ProgramEnd);
  EXPECT_EQ(console.screen().mode(), ScreenMode::Graphics640);
}

TEST_F(CoverScreen, AnyOtherKeyResumesTheGameAsItWas) {
  state.ownBoat.heading = 2.5f;
  state.ownBoat.speed = 6.25f;
  state.ownBoat.depth = 40;
  state.armament.torpedoes = 17;
  state.mission.contactQuadrant = 12;
  const std::string before = stateJson(game);
  answers({"y"});
  EXPECT_EQ(show(), ScreenId::controlRoom);
  EXPECT_EQ(console.screen().mode(), ScreenMode::Graphics320);
  EXPECT_EQ(stateJson(game), before);
}

}  // namespace
}  // namespace vurn
