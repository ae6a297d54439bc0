// The delivered world, loaded with the game's own loaders: silhouettes that parse and stay
// compact at every scale, the islands of "M P" where the chart draws them, and twenty
// missions whose ships keep to the sea and whose orders say what is wanted.
#include <cmath>
#include <set>
#include <vector>

#include "console/numbers.h"
#include "world_fixture.h"

namespace vurn {
namespace {

struct ChartIsland {
  int x, y, radius;
  float aspect;
};
// The chart's twelve islands, in pixels: centre, radius, aspect (vertical / horizontal).
constexpr ChartIsland kChart[12] = {
    {19, 35, 5, 0.9f},   {170, 37, 5, 0.9f},  {208, 22, 6, 1.5f},  {38, 80, 10, 0.9f},
    {162, 75, 13, 1.5f}, {208, 85, 5, 0.9f},  {48, 134, 5, 0.9f},  {209, 113, 5, 0.9f},
    {269, 128, 6, 1.5f}, {95, 174, 13, 1.5f}, {214, 168, 9, 0.9f}, {287, 174, 15, 0.9f},
};

constexpr int kShipClasses[] = {1, 3, 4, 5, 6, 7, 8};
constexpr float kSightOfIsland = 4000;  // the survey sees an island up to this range

struct Point {
  float x, y;
};

int quadrantOf(float x, float y) {
  return static_cast<int>(floorOf(x * 0.0002f)) + 1 + static_cast<int>(floorOf(y * 0.0002f)) * 5;
}

class WorldDataTest : public WorldFixture {
 protected:
  WorldDataTest() {
    loadSilhouettes(game);
    loadQuadrantTable(game);
  }

  const std::array<float, 7>& quadrant(int q) const { return state.tables.quadrantTable[q]; }
  bool hasIsland(int q) const { return quadrant(q)[1] >= 0; }

  // The ship's start, its seven waypoints, and the way back to leg 1 for a ship that sails
  // its route again (the subtender and the patrol craft).
  std::vector<Point> track(int k) const {
    const auto& ships = state.shipTable;
    std::vector<Point> points{{ships.shipX[k], ships.shipY[k]}};
    for (int leg = 1; leg <= 7; ++leg) points.push_back({state.tables.route[k][leg][1], state.tables.route[k][leg][2]});
    if (k == 2 || ships.shipType[k] == 7) points.push_back(points[1]);
    return points;
  }

  // The smallest value of the island's ellipse test along the track: below 1 the ship
  // would cross the island's grounding ellipse.
  float closestApproach(const std::vector<Point>& points, int q) const {
    const auto& i = quadrant(q);
    float closest = 1e9f;
    for (std::size_t p = 0; p + 1 < points.size(); ++p)
      for (int s = 0; s <= 200; ++s) {
        const float t = s / 200.0f;
        const float x = points[p].x + (points[p + 1].x - points[p].x) * t;
        const float y = points[p].y + (points[p + 1].y - points[p].y) * t;
        closest = std::min(closest, std::pow((x - i[1]) / i[3], 2.0f) + std::pow((y - i[2]) / i[4], 2.0f));
      }
    return closest;
  }

  // How near the track comes to the box the boat starts in (quadrant 7, x 5000..9861,
  // y 5000..6060).
  static float distanceToStart(const std::vector<Point>& points) {
    float nearest = 1e9f;
    for (std::size_t p = 0; p + 1 < points.size(); ++p)
      for (int s = 0; s <= 200; ++s) {
        const float t = s / 200.0f;
        const float x = points[p].x + (points[p + 1].x - points[p].x) * t;
        const float y = points[p].y + (points[p + 1].y - points[p].y) * t;
        const float dx = std::max({5000.0f - x, 0.0f, x - 9861.0f});
        const float dy = std::max({5000.0f - y, 0.0f, y - 6060.0f});
        nearest = std::min(nearest, std::hypot(dx, dy));
      }
    return nearest;
  }

  std::vector<std::string> lines(const std::string& name) {
    SequentialFile file = console.openInput(name);
    std::vector<std::string> out;
    while (!file.eof()) out.push_back(file.readLine());
    return out;
  }
};

// Whatever shows below the waterline would stay on the sea when the demonstration wipes a
// ship away; strokes in the sea's own colour cannot show. Every scale the periscope can use
// is drawn; the sea is examined at the small scales, where the truncation of each move
// differs from one scale to the next, and at a spread of larger ones.
TEST_F(WorldDataTest, SilhouettesParseAndLeaveTheSeaAloneAtEveryScale) {
  const std::set<int> examined{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,  12,  13,  14,  15,
                               16, 20, 25, 32, 40, 50, 63, 80, 99, 125, 160, 201, 250};
  const auto& pixels = console.screen().pixels();
  for (int type : kShipClasses)
    for (int aspect = 0; aspect < 16; ++aspect) {
      const std::string& macro = state.tables.silhouette[type][aspect];
      SCOPED_TRACE("OB " + std::to_string(type) + ", aspect " + std::to_string(aspect) + ": " + macro);
      ASSERT_FALSE(macro.empty());
      EXPECT_LE(macro.size(), 255u) << "the field reader cuts an item at 255 characters";
      for (int scale = 1; scale <= 250; ++scale) {
        if (!examined.count(scale)) {
          ASSERT_NO_THROW(drawSilhouette(type, aspect, static_cast<float>(scale), 160, 120));
          continue;
        }
        console.boxFill(0, 0, 319, 120, 1);
        console.boxFill(0, 121, 319, 199, 2);
        ASSERT_NO_THROW(drawSilhouette(type, aspect, static_cast<float>(scale), 160, 120));
        int sky = 0, sea = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) (i <= 120 * 320 + 319 ? sky : sea) += pixels[i] != (i <= 120 * 320 + 319 ? 1 : 2);
        ASSERT_GT(sky, 0) << "scale " << scale << " draws nothing";
        ASSERT_EQ(sea, 0) << "scale " << scale << " draws on the sea";
      }
    }
}

// The demonstration shows each ship crossing at scale 4 (the patrol craft at 2) from
// (160, 79) and wipes the box (30, 45)-(240, 79) after it; the periscope's scales reach 250.
TEST_F(WorldDataTest, SilhouettesAreCompactAndBroadestWhenCrossing) {
  for (int type : kShipClasses) {
    std::array<int, 16> width{};
    for (int aspect = 0; aspect < 16; ++aspect) {
      SCOPED_TRACE("OB " + std::to_string(type) + ", aspect " + std::to_string(aspect));
      console.boxFill(0, 0, 319, 199, 1);
      drawSilhouette(type, aspect, type == 7 ? 2.0f : 4.0f, 160, 79);
      const Extent shown = extentOf(1);
      EXPECT_GE(shown.left, 30);
      EXPECT_LE(shown.right, 240);
      EXPECT_GE(shown.top, 45);
      console.boxFill(0, 0, 319, 199, 1);
      drawSilhouette(type, aspect, 4.0f, 160, 79);
      width[aspect] = extentOf(1).width();
    }
    SCOPED_TRACE("OB " + std::to_string(type));
    if (type == 1) continue;  // an island looks much the same from every side
    for (int broadside : {4, 12}) {
      EXPECT_GE(width[broadside], 40);
      EXPECT_LE(width[broadside], 61);
    }
    for (int endOn : {0, 8}) EXPECT_LE(width[endOn], 16) << "seen from astern or bow-on a ship is narrow";
    EXPECT_LT(width[0], width[2]);
    EXPECT_LT(width[2], width[4]);
  }
}

TEST_F(WorldDataTest, IslandsOfTheQuadrantsAreTheChartsIslands) {
  std::set<int> islandQuadrants;
  for (const auto& chart : kChart) {
    SCOPED_TRACE("chart island at " + std::to_string(chart.x) + ", " + std::to_string(chart.y));
    int found = 0;
    for (int q = 1; q <= 20; ++q) {
      const auto& i = quadrant(q);
      if (hasIsland(q) && cint(i[1] * 0.01252f) == chart.x && cint(196 - i[2] * 0.0096505f) == chart.y) found = q;
    }
    ASSERT_NE(found, 0) << "no island of \"M P\" projects onto this one";
    EXPECT_EQ(quadrantOf(quadrant(found)[1], quadrant(found)[2]), found) << "its centre lies in its own quadrant";
    islandQuadrants.insert(found);
    // The grounding ellipse is the island the chart draws, a little larger where the
    // coast of the quadrant map needs the room.
    const float radiusX = chart.aspect < 1 ? chart.radius : chart.radius / chart.aspect;
    const float radiusY = chart.aspect < 1 ? chart.radius * chart.aspect : chart.radius;
    EXPECT_NEAR(quadrant(found)[3] * 0.01252f / radiusX, 1.12f, 0.17f);
    EXPECT_NEAR(quadrant(found)[4] * 0.0096505f / radiusY, 1.12f, 0.17f);
    EXPECT_GE(quadrant(found)[5], 1);
    EXPECT_LE(quadrant(found)[5], 3);
    EXPECT_GE(quadrant(found)[6], 4) << "below scale 4 the coast outlines fall apart";
  }
  EXPECT_EQ(islandQuadrants.size(), 12u);
  for (int q = 1; q <= 20; ++q) {
    if (islandQuadrants.count(q)) continue;
    SCOPED_TRACE("quadrant " + std::to_string(q));
    EXPECT_LT(quadrant(q)[1], 0) << "only the chart's islands exist";
    EXPECT_LT(quadrant(q)[2], -kSightOfIsland) << "an empty quadrant's island must never come into sight";
  }
  EXPECT_FALSE(hasIsland(7)) << "the boat starts in quadrant 7";
  EXPECT_FALSE(hasIsland(1)) << "a made contact moves the mission to quadrant 1";
  EXPECT_TRUE(hasIsland(5)) << "the demonstration shows quadrant 5's island";
}

// The quadrant map draws each coast from the island's centre and fills it from there: the
// fill must stay inside the coast, and the coast inside the dotted shoal line.
TEST_F(WorldDataTest, CoastsEncloseTheirCentreWithinTheShoals) {
  for (int q = 1; q <= 20; ++q) {
    if (!hasIsland(q)) continue;
    SCOPED_TRACE("quadrant " + std::to_string(q));
    const auto& i = quadrant(q);
    console.cls();
    const auto [cx, cy, px, py] = drawIsland(q);
    int land = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) {
        const int colour = console.screen().pixel(x, y);
        if (colour == 0) continue;
        land += colour == 1;
        const float across = (x - cx) / (i[3] * 0.064f), up = (y - (199 - cy)) / (i[4] * 0.04f);
        ASSERT_LE(across * across + up * up, 1.0f) << "land at " << x << ", " << y << " lies beyond the shoals";
      }
    EXPECT_GT(land, 100);
  }
}

TEST_F(WorldDataTest, ShipsKeepToTheSeaAndClearOfTheStartingBoat) {
  for (int mission = 1; mission <= 20; ++mission) {
    loadCourse(game, std::to_string(mission));
    for (int k = 2; k <= 8; ++k) {
      SCOPED_TRACE("COUR  " + std::to_string(mission) + ", ship " + std::to_string(k));
      const float type = state.shipTable.shipType[k];
      if (type == 0) {  // no ship: kept out of the area, where the survey never sees it
        EXPECT_LT(state.shipTable.shipY[k], -1350);
        continue;
      }
      EXPECT_TRUE(type >= 3 && type <= 8) << type;
      const auto points = track(k);
      for (const auto& p : points) {
        EXPECT_TRUE(p.x >= 1 && p.x <= 24999 && p.y >= 1 && p.y <= 19999) << p.x << ", " << p.y;
      }
      for (int leg = 1; leg <= 7; ++leg) {
        EXPECT_GE(state.tables.route[k][leg][3], 1);
        EXPECT_LE(state.tables.route[k][leg][3], 10);
      }
      for (int q = 1; q <= 20; ++q)
        if (hasIsland(q)) {
          EXPECT_GT(closestApproach(points, q), 1.2f) << "too near the island of quadrant " << q;
        }
      if (k == 2) {
        EXPECT_EQ(type, 3) << "the subtender is a small ship of our own, never logged";
        EXPECT_EQ(quadrantOf(points[0].x, points[0].y), 7);
        for (const auto& p : points) EXPECT_LT(std::hypot(p.x - 7500, p.y - 7500), 2500) << "it keeps near quadrant 7";
        EXPECT_GT(distanceToStart(points), 300) << "it must not run down a boat lying at its start";
      } else {
        EXPECT_GT(distanceToStart(points), 950) << "no ship can notice the boat where it starts";
      }
    }
  }
}

TEST_F(WorldDataTest, MissionsAskForSomethingThatCanBeDone) {
  int contacts = 0, convoys = 0;
  std::set<std::vector<float>> courses;
  for (int mission = 1; mission <= 20; ++mission) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    loadCourse(game, std::to_string(mission));
    const auto& m = state.mission;
    const int q = cint(m.contactQuadrant);
    ASSERT_TRUE(q >= 1 && q <= 20);
    const bool contact = hasIsland(q);
    const bool convoy = m.convoyLastShip >= 3;
    EXPECT_TRUE(contact || convoy) << "a mission with nothing to do";
    EXPECT_TRUE(m.contactTimeOfDay == 0 || m.contactTimeOfDay == 1);
    if (convoy) {
      EXPECT_LE(m.convoyLastShip, 8);
      int escorts = 0;
      for (int k = 3; k <= 8; ++k) {
        if (k <= m.convoyLastShip) {
          EXPECT_NE(state.shipTable.shipType[k], 0) << "ship " << k << " of the convoy is missing";
        }
        escorts += state.shipTable.shipType[k] >= 7;
      }
      EXPECT_GE(escorts, 1) << "a convoy sails with escorts";
    } else {
      EXPECT_LT(m.convoyLastShip, 3);
    }
    contacts += contact;
    convoys += convoy;

    // The orders say what the course file asks.
    std::string orders;
    for (const auto& line : lines("ORD  " + std::to_string(mission))) orders += line + " ";
    if (contact) {
      EXPECT_NE(orders.find("QUADRANT " + std::to_string(q)), std::string::npos) << orders;
      EXPECT_NE(orders.find(m.contactTimeOfDay == 1 ? "BY DAY" : "NIGHT"), std::string::npos) << orders;
    }
    if (convoy) {
      EXPECT_NE(orders.find("SINK"), std::string::npos) << orders;
    }

    std::vector<float> course{m.contactQuadrant, m.contactTimeOfDay, m.convoyLastShip};
    for (int k = 2; k <= 8; ++k) {
      course.push_back(state.shipTable.shipType[k]);
      for (const auto& p : track(k)) course.insert(course.end(), {p.x, p.y});
    }
    EXPECT_TRUE(courses.insert(course).second) << "the same as an earlier mission";
  }
  EXPECT_GE(contacts, 6);
  EXPECT_GE(convoys, 6);
}

// Headings are cut to 12 characters so that the date-time group the radio room appends
// still fits the 40-column line; other lines are 40 wide or empty, so the text keeps its
// layout when the teleprinter runs the lines together.
TEST_F(WorldDataTest, OrdersAreLaidOutAsRadioMessages) {
  std::vector<std::string> names{"DEMORD"};
  for (int mission = 1; mission <= 20; ++mission) names.push_back("ORD  " + std::to_string(mission));
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto text = lines(name);
    ASSERT_GE(text.size(), 5u);
    EXPECT_EQ(text[0][0], '@');
    EXPECT_LE(text[0].size(), 13u);
    for (const auto& line : text) {
      EXPECT_TRUE(line.empty() || line[0] == '@' || line.size() == 40) << "\"" << line << "\"";
      for (char c : line) EXPECT_FALSE(c >= 'a' && c <= 'z') << "\"" << line << "\" is not upper case";
    }
  }
}

}  // namespace
}  // namespace vurn
