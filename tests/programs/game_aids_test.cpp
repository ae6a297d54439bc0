// What the game gives the window's aids: the strip's status and events, a card for every
// screen, and the dot the ring marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "console/sdl/aids_drawing.h"
#include "game/bridge_lines.h"
#include "game/game_aids.h"
#include "game/key_cards.h"
#include "pictures/chart_picture.h"
#include "pictures/quadrant_picture.h"

namespace vurn {
namespace {

using Lines = std::vector<std::string>;

// The heading is held in radians, turning anticlockwise from east, and shown as a compass course:
// 0 reads 090, 1.5708 (a quarter turn) reads 000 and 3.1416 reads 270. Each case fills a fresh
// GameState, so nothing left from the case before can make it pass.
TEST(BridgeLines, TheStatusTellsWhereAndHowTheBoatGoes) {
  struct Case {
    float quadrant, heading, depth, speed;
    const char* time;
    Lines expected;
  };
  // Seconds are cut off, not rounded, so 12:00:59 gives 12:00. Depth is cut too, while speed is
  // rounded: 9.75 gives 10 and 0.25 gives 0. A speed of -1 takes the singular KNOT, and quadrant 0
  // shows as a dash.
  const Case cases[] = {
      {7, 1.5708f, 0, 0, "12:00:59",
       {"QUADRANT 7   HEADING 000   DEPTH 0 FT", "SPEED 0 KNOTS   TIME 12:00"}},
      // Depth in whole feet as the radar shows it, speed to the nearest knot, heading as
      // the course readouts show it (0 north, 90 east).
      {13, 0, 120.9f, 9.75f, "23:59:00",
       {"QUADRANT 13   HEADING 090   DEPTH 120 FT", "SPEED 10 KNOTS   TIME 23:59"}},
      {20, 3.1416f, 45, -1, "00:05:00",
       {"QUADRANT 20   HEADING 270   DEPTH 45 FT", "SPEED -1 KNOT   TIME 00:05"}},
      // Before start-up has placed the boat.
      {0, 0, 0, 0.25f, "12:00:00", {"QUADRANT -   HEADING 090   DEPTH 0 FT", "SPEED 0 KNOTS   TIME 12:00"}},
  };
  for (const Case& c : cases) {
    GameState state;
    state.mission.quadrant = c.quadrant;
    state.ownBoat.heading = c.heading;
    state.ownBoat.depth = c.depth;
    state.ownBoat.speed = c.speed;
    EXPECT_EQ(statusLines(state, c.time), c.expected);
  }
}

TEST(BridgeLines, AnEventReadsAsItsKindThenItsDetails) {
  EXPECT_EQ(eventLines({EventKind::torpedoFired, "tube 3"}), (Lines{"TORPEDO FIRED", "TUBE 3"}));
  EXPECT_EQ(eventLines({EventKind::damaged, "engine room by a depth charge"}),
            (Lines{"DAMAGED", "ENGINE ROOM BY A DEPTH CHARGE"}));
  // Empty details give a single line, not a blank second one.
  EXPECT_EQ(eventLines({EventKind::afloat, ""}), (Lines{"AFLOAT"}));
}

TEST(KeyCards, EveryScreenHasACardThatShowsWholeOnThePicture) {
  // Counting through the enum's values relies on radioRoom and playAgain being its ends, with no
  // gaps between; a screen added outside that range would go unchecked here.
  for (int id = static_cast<int>(ScreenId::radioRoom); id <= static_cast<int>(ScreenId::playAgain); ++id) {
    const KeyCard card = keyCard(static_cast<ScreenId>(id));
    EXPECT_FALSE(card.title.empty()) << screenName(static_cast<ScreenId>(id));
    EXPECT_FALSE(card.lines.empty()) << screenName(static_cast<ScreenId>(id));
    EXPECT_TRUE(keyCardFits(card, 320, 200)) << screenName(static_cast<ScreenId>(id));
  }
}

// A front end that keeps what the game tells its bridge strip.
class StripFrontend : public HeadlessFrontend {
 public:
  void bridgeEvent(const Lines& lines) override { told.push_back(lines); }
  std::vector<Lines> told;
};

// Members are built in the order they stand, so the front end must come before the console made
// from it, and the state before the game.
struct GameAids : ::testing::Test {
  StripFrontend frontend;
  Console console{frontend};
  GameState state;
  Game game{console, state};
};

TEST_F(GameAids, TheListenerHandsEachEventToTheFrontEnd) {
  BridgeListener bridge(frontend);
  game.events = &bridge;
  report(game, EventKind::shipSunk, "Akagi Maru, 6,000 tons");
  report(game, EventKind::missionCompleted);
  EXPECT_EQ(frontend.told, (std::vector<Lines>{{"SHIP SUNK", "AKAGI MARU, 6,000 TONS"}, {"MISSION COMPLETED"}}));
}

// The dot's place is worked out apart from the drawing, so the test reads back the pixel at that
// place and expects the dot's colour there.
TEST_F(GameAids, TheRingMarksTheDotTheChartAndTheMapDraw) {
  state.ownBoat.boatX = 7500;
  state.ownBoat.boatY = 5500;
  state.mission.quadX = 2500;
  state.mission.quadY = 500;
  state.settings.pcJunior = 1;  // the chart's dot in white, not in the background's colour

  game.screen = ScreenId::chart;
  // No game loop runs here, so the test draws the picture itself: the background first, then the
  // boat on top of it.
  drawChart(console, 0);
  plotBoatOnChart(console, state);
  // The result may be empty, and the lines below dereference it, so the test has to stop here if
  // there is no dot.
  ASSERT_TRUE(boatDotShown(game));
  EXPECT_EQ(console.point(boatDotShown(game)->x, boatDotShown(game)->y), 3);
  EXPECT_EQ(*boatDotShown(game), (ScreenDot{94, 143}));

  game.screen = ScreenId::quadrantMap;
  drawQuadrantFrame(console, 0);
  plotBoatOnMap(console, state);
  ASSERT_TRUE(boatDotShown(game));
  EXPECT_EQ(console.point(boatDotShown(game)->x, boatDotShown(game)->y), 1);

  game.screen = ScreenId::controlRoom;
  EXPECT_FALSE(boatDotShown(game));
}

TEST_F(GameAids, TheHooksReadTheGameOnceThereIsOne) {
  Game* current = nullptr;
  // The lambda captures the pointer by reference, so the same hooks find the game once current is
  // set. Until then they must cope with null: no status, the radio room's card and no dot.
  const WindowAids aids = gameAids([&current] { return current; });
  EXPECT_TRUE(aids.status().empty());
  EXPECT_EQ(aids.keyCard().title, "RADIO ROOM");
  EXPECT_FALSE(aids.boatDot());

  current = &game;
  console.setClock("01-01-1943", "12:34:56");
  game.screen = ScreenId::radar;
  EXPECT_EQ(aids.status().at(1), "SPEED 0 KNOTS   TIME 12:34");
  EXPECT_EQ(aids.keyCard().title, "RADAR");
}

}  // namespace
}  // namespace vurn
