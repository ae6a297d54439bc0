// The loaders read their items in the files' order whatever the line layout, fill the tables
// they are meant to, and stop with a message naming the file and the item on a bad file.
#include <filesystem>
#include <fstream>

#include "world_fixture.h"

namespace vurn {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, and the console reads its data from there, so a loader sees just
// the files the test wrote with write().
class LoaderTest : public WorldFixture {
 protected:
  LoaderTest() {
    // The running test's name is part of the path, so two tests of this class run side by side do
    // not delete each other's files.
    folder = fs::temp_directory_path() /
             ("vurn-loaders-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Files left by an aborted run would otherwise still be found, and a test that expects a
    // missing file could fail.
    fs::remove_all(folder);
    fs::create_directories(folder);
    console.setDataFolder(folder.string());
  }
  ~LoaderTest() override { fs::remove_all(folder); }

  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a loader opens it. Writing the same name again replaces the file.
  void write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

  // The numbers first..last, `perLine` to a line (0: all on one line).
  static std::string numbers(int first, int last, int perLine) {
    std::string text;
    for (int i = first; i <= last; ++i) {
      text += std::to_string(i);
      // The test for perLine > 0 comes first and keeps the remainder from dividing by zero. With
      // first 1 and perLine 7, items 7, 14 and so on end a line; the last item ends one even when
      // the line is not full.
      const bool lineEnd = perLine > 0 && (i - first + 1) % perLine == 0;
      text += i == last ? "\n" : lineEnd ? "\n" : ",";
    }
    return text;
  }

  // Only a ConsoleError becomes text; another exception passes through and fails the test.
  std::string errorOf(auto load) {
    try {
      load();
    } catch (const ConsoleError& error) {
      return error.what();
    }
    return "no error";
  }

  fs::path folder;
};

// Item i of the course file holds the number i, so each field shows which item it got.
TEST_F(LoaderTest, CourseItemsGoToTheirFieldsWhateverTheLineLayout) {
  for (int perLine : {0, 1, 7, 10}) {
    SCOPED_TRACE("numbers per line: " + std::to_string(perLine));
    // Leg numbers other than 0 beforehand show that the loader itself resets them.
    state.shipTable.shipLeg.fill(5);
    write("COUR  9", numbers(1, 171, perLine) + "999\nnotes after the last item are never read\n");
    loadCourse(game, "9");
    const auto& ships = state.shipTable;
    // Items 1 to 7 are the types of ships 2 to 8, 8 to 14 their x and 15 to 21 their y. The goals
    // have no items: they start equal to the position.
    for (int k = 2; k <= 8; ++k) {
      EXPECT_EQ(ships.shipType[k], k - 1);
      EXPECT_EQ(ships.shipX[k], k + 6);
      EXPECT_EQ(ships.shipY[k], k + 13);
      EXPECT_EQ(ships.shipGoalX[k], ships.shipX[k]);
      EXPECT_EQ(ships.shipGoalY[k], ships.shipY[k]);
      EXPECT_EQ(ships.shipLeg[k], 0);
      // The ship changes fastest, then the part, then the leg: leg 1, part 1, ship 2 is item 22,
      // and leg 7, part 3, ship 8 is item 168, which leaves 169 to 171 for the mission.
      for (int leg = 1; leg <= 7; ++leg)
        for (int part = 1; part <= 3; ++part)
          EXPECT_EQ(state.tables.route[k][leg][part], 21 * leg + 7 * (part - 1) + k - 2 + 1);
    }
    EXPECT_EQ(ships.shipType[1], 0) << "the island's entry is not the course file's";
    EXPECT_EQ(state.tables.route[2][8][1], 0) << "leg 8 stays empty";
    EXPECT_EQ(state.mission.contactQuadrant, 169);
    EXPECT_EQ(state.mission.contactTimeOfDay, 170);
    EXPECT_EQ(state.mission.convoyLastShip, 171);
  }
}

TEST_F(LoaderTest, BadCourseFilesStopWithTheFileAndTheItem) {
  write("COUR  9", numbers(1, 170, 10));
  EXPECT_EQ(errorOf([&] { loadCourse(game, "9"); }), "COUR  9: too few items (item 171 missing)");
  // The file is also far too short, but the bad item is met first and is the one reported.
  write("COUR  12", "3,4,X,5\n");
  EXPECT_EQ(errorOf([&] { loadCourse(game, "12"); }), "COUR  12: item 3 is not a number: \"X\"");
  const std::string missing = errorOf([&] { loadCourse(game, "31"); });
  EXPECT_NE(missing.find("COUR  31"), std::string::npos) << missing;
  EXPECT_NE(missing.find("not found"), std::string::npos) << missing;
}

TEST_F(LoaderTest, QuadrantTableTakesSixNumbersAQuadrantAndIgnoresWhatFollows) {
  write("M P", numbers(1, 120, 6) + "an afterword that is never read\n");
  loadQuadrantTable(game);
  // Quadrant 3, column 2 must hold 6 * 2 + 2 = 14.
  for (int q = 1; q <= 20; ++q)
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(state.tables.quadrantTable[q][c], 6 * (q - 1) + c);
  write("M P", numbers(1, 119, 6));
  EXPECT_EQ(errorOf([&] { loadQuadrantTable(game); }), "M P: too few items (item 120 missing)");
}

TEST_F(LoaderTest, SilhouettesOfEveryClassButTheSubtendersSlot) {
  // Class 2 gets a file as well, so its empty entries below prove that the file is skipped.
  for (int type : {1, 2, 3, 4, 5, 6, 7, 8}) {
    std::string text;
    for (int aspect = 0; aspect < 16; ++aspect) text += "C" + std::to_string(type) + "U" + std::to_string(aspect) + "\n";
    write("OB " + std::to_string(type), text + "an extra line\n");
  }
  loadSilhouettes(game);
  for (int type : {1, 3, 4, 5, 6, 7, 8})
    for (int aspect = 0; aspect < 16; ++aspect)
      EXPECT_EQ(state.tables.silhouette[type][aspect], "C" + std::to_string(type) + "U" + std::to_string(aspect));
  for (int aspect = 0; aspect < 16; ++aspect) {
    EXPECT_EQ(state.tables.silhouette[2][aspect], "") << "class 2 has no file, even when one exists";
    EXPECT_EQ(state.tables.silhouette[0][aspect], "");
  }
  // No file written above holds these strings, so the island shapes do not come from the data
  // folder.
  EXPECT_EQ(state.tables.islandShape[0], "C0BR1");
  EXPECT_EQ(state.tables.islandShape[1].substr(0, 8), "C3BR9BU1");
  EXPECT_EQ(state.tables.islandShape[2].substr(0, 8), "C3BR26R4");
  EXPECT_EQ(state.tables.islandShape[3].substr(0, 8), "C3BR16BU");

  // The first load succeeded, so the error can only come from the file removed here.
  fs::remove(folder / "OB 6");
  const std::string missing = errorOf([&] { loadSilhouettes(game); });
  EXPECT_NE(missing.find("OB 6"), std::string::npos) << missing;
}

}  // namespace
}  // namespace vurn
