// The game's events as a headless run writes them with --events: each rule tells what it
// did, in order, from the situation a script sets up; a loss names itself to the script.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "scripted_game.h"

namespace vurn {
namespace {

// The first orders of every run with seed 1.
const std::string firstOrders = "orders mission 3: contact in quadrant 19";

// The boat in open water in quadrant 7, heading north.
const std::string boatPlaced = "set boatX 7000\nset boatY 5500\nset heading 1.5708\n";

// Ship 3 a freighter lying still 200 units ahead of the boat, deep enough that the ship does
// not notice it and a hit is not shown.
const std::string freighterAhead =
    boatPlaced + "set depth 100\n"
    "set shipX[3] 7000\nset shipY[3] 5700\nset shipType[3] 4\nset shipSpeed[3] 0\nset shipLeg[3] 8\n";

// The island of quadrant 6 in place of quadrant 7's empty sea.
const std::string islandOfQuadrant6 =
    "set shipX[1] 3830\nset shipY[1] 6420\nset islandRadiusX 400\nset islandRadiusY 600\nset quadrant 6\n";

// Each line without its step and clock: "kind details".
std::vector<std::string> kindsAndDetails(const std::vector<std::string>& lines) {
  std::vector<std::string> events;
  for (const std::string& line : lines) events.push_back(line.substr(line.find(' ', line.find(' ') + 1) + 1));
  return events;
}

struct Situation {
  const char* name;
  std::string script;
  std::vector<std::string> events;  // after the first orders
  std::string fault;                // the run's error, empty when it ends well
};

TEST(Events, EachSituationTellsItsEventsInOrder) {
  const std::vector<Situation> situations = {
      {"grounding and freeing",
       islandOfQuadrant6 + "set boatX 3830\nset boatY 5815\nset orderedSpeed 1\nset speed 1\nsteps 30\n",
       {"aground on the island of quadrant 6", "afloat off the island of quadrant 6"}, ""},
      {"an escort's hits",
       boatPlaced + "set difficulty 9\nset alertTimer 1\nset shipX[4] 7000\nset shipY[4] 5700\nset shipType[4] 8\n"
       "set shipSpeed[4] 0\nsteps 6\n",
       {"damaged radio room, by a destroyer", "damaged control room, by a destroyer"}, ""},
      {"a torpedo hit and a miss",
       freighterAhead + "key T\nsteps 1\nkey F8\nsteps 10\nkey F8\nsteps 30\n",
       {"torpedo-fired tube 1", "torpedo-hit freighter, tube 1", "ship-sunk SAN FRANCISCO 5831 tons",
        "torpedo-fired tube 2", "torpedo-ran-out tube 2"}, ""},
      {"a convoy mission completed",
       freighterAhead + "set convoyLastShip 3\nkey T\nsteps 1\nkey F8\nsteps 10\n",
       {"torpedo-fired tube 1", "torpedo-hit freighter, tube 1", "ship-sunk SAN FRANCISCO 5831 tons",
        "convoy-sunk 1 ship", "mission-completed a convoy mission"}, ""},
      {"a contact mission completed",
       "set shipX[1] 16610\nset shipY[1] 18030\nset islandRadiusX 360\nset islandRadiusY 630\nset quadrant 19\n"
       "set timeOfDay 0\nset boatX 16160\nset boatY 18030\nsteps 3\n",
       {"contact-made at the island of quadrant 19", "mission-completed a contact mission"}, ""},
      {"the subtender's replenishment",
       boatPlaced + "set shipX[2] 7100\nset shipY[2] 5500\nset shipCourse[2] 1.5708\nset fuel 18000\nset torpedoes 10\n"
       "set damage[3] 1\nsteps 3\n",
       {"replenished fuel 400, 24 torpedoes, repaired"}, ""},
      {"new orders", "key M\nidle\nkey SPACE\nsteps 1\n", {"orders mission 1: contact in quadrant 13"}, ""},
      {"crushed", "set depth 600\nsteps 500\n", {"boat-lost crushed by the depth"},
       "line 2: the boat was lost after 50 simulation steps, crushed by the depth"},
      {"out of air", "set oxygen 100\nsteps 50\n", {"boat-lost out of air"},
       "line 2: the boat was lost after 0 simulation steps, out of air"},
      {"sunk by the escorts' damage", "set damage[6] 1\nset damage[7] 1\nset damage[8] 1\nsteps 100\n",
       {"damage-alarm 3 compartments damaged", "boat-lost sunk by its damage"},
       "line 4: the boat was lost after 8 simulation steps, sunk by its damage"},
      {"a collision", boatPlaced + "set shipX[3] 7000\nset shipY[3] 5510\nset shipType[3] 4\nset shipLeg[3] 8\nsteps 5\n",
       {"boat-lost in collision near the surface"},
       "line 8: the boat was lost after 0 simulation steps, in collision near the surface"},
      {"its own torpedo's explosion",
       boatPlaced + "set shipX[3] 7000\nset shipY[3] 5521\n"
       "set shipType[3] 4\nset shipSpeed[3] 0\nset shipLeg[3] 8\nset shipCourse[3] 0\nkey T\nsteps 1\nkey F8\nsteps 10\n",
       {"torpedo-fired tube 1", "torpedo-hit freighter, tube 1", "boat-lost caught in the explosion of its own torpedo"},
       "line 13: the boat was lost after 1 simulation steps, caught in the explosion of its own torpedo"},
  };
  for (const Situation& s : situations) {
    ScriptedGame run;
    const int status = run.run(s.script);
    // A run that fails keeps every event before the fault.
    EXPECT_EQ(run.errors(), s.fault.empty() ? "" : "vurn: test script, " + s.fault + "\n") << s.name;
    EXPECT_EQ(status == 0, s.fault.empty()) << s.name;
    std::vector<std::string> expected = {firstOrders};
    expected.insert(expected.end(), s.events.begin(), s.events.end());
    EXPECT_EQ(kindsAndDetails(run.eventLines()), expected) << s.name;
  }
}

TEST(Events, TheFileHasALineAnEventWithItsStepAndClock) {
  ScriptedGame run(1, "06-01-1943 21:15:07");
  ASSERT_EQ(run.run(freighterAhead + "key T\nsteps 1\nkey F8\nsteps 10\n"), 0) << run.errors();
  const std::vector<std::string> lines = run.eventLines();
  ASSERT_GE(lines.size(), 3u);
  const std::regex format(R"(\d+ \d\d:\d\d:\d\d [a-z-]+ \S.*)");
  for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, format)) << line;
  EXPECT_EQ(lines[0], "0 21:15:08 " + firstOrders);
  EXPECT_EQ(lines[1], "1 21:15:08 torpedo-fired tube 1");
  EXPECT_EQ(lines[2], "4 21:15:08 torpedo-hit freighter, tube 1");
}

TEST(Events, AFileThatCannotBeWrittenStopsTheRunNamingItAndWhy) {
  VurnOptions options;
  options.headless = true;
  options.script = "never-read.txt";
  options.dataFolder = VURN_DATA_DIR;
  options.outFolder = std::string(VURN_TEST_OUTPUT) + "/events-unwritable";
  options.eventsFile = options.outFolder + "/no-such-folder/events.txt";
  std::ostringstream errors;
  EXPECT_EQ(runHeadless(options, errors), 1);
  EXPECT_EQ(errors.str(), "vurn: cannot write the events file \"" + options.eventsFile +
                              "\": No such file or directory\n");
}

}  // namespace
}  // namespace vurn
