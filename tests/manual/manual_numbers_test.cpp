// The patrol manual quotes the game's numbers from one table, "The numbers" in
// docs/manual.md. This test reads that table and holds every row against the constant of the
// code it names, so that the manual cannot drift from the game: a row the code does not know,
// a constant the table has lost, or a value that differs, fails. It also checks that the
// running text quotes no number above 20 that the table does not hold, and that every
// picture the manual shows is there.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "controlroom/key_traps.h"
#include "controlroom/panel_rules.h"
#include "controlroom/radio_room.h"
#include "launch/options.h"
#include "menus/game_control_menu.h"
#include "pictures/chart_picture.h"
#include "pictures/quadrant_picture.h"
#include "pictures/radar_picture.h"
#include "sim/alert.h"
#include "sim/attacks.h"
#include "sim/boat_supplies.h"
#include "sim/damage_alarm.h"
#include "sim/outcomes.h"
#include "sim/own_boat.h"
#include "sim/ship_movement.h"
#include "sim/ship_survey.h"
#include "sim/simulation_step.h"
#include "sim/torpedo_hit.h"
#include "sim/torpedoes.h"
#include "state/compartments.h"
#include "state/ship_classes.h"
#include "state/start_values.h"
#include "views/radar.h"

namespace vurn {
namespace {

struct Row {
  std::string name, value;
  int line;
};

std::vector<std::string> manualLines() {
  std::ifstream in(VURN_MANUAL);
  EXPECT_TRUE(in) << VURN_MANUAL;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) out.push_back(trimmed(cell));
  return out;
}

bool isNumbersHeading(const std::string& line) { return line == "## The numbers"; }

// The rows of the table under "## The numbers": name, value, meaning.
std::vector<Row> numbersTable(const std::vector<std::string>& lines) {
  std::vector<Row> rows;
  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind("## ", 0) == 0) inSection = isNumbersHeading(line);
    if (!inSection || line.rfind("| ", 0) != 0) continue;
    const std::vector<std::string> c = cells(line);
    if (c.size() < 3 || c[0] == "Name" || c[0].rfind("---", 0) == 0) continue;
    rows.push_back({c[0], c[1], static_cast<int>(i + 1)});
  }
  return rows;
}

// Half a unit of the last digit written: "0.48" stands for 0.475 to 0.485.
double writtenPrecision(const std::string& value) {
  const auto point = value.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(value.size() - point - 1);
  return 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

double percent(double chance) { return chance * 100; }

// The range inside which a ship of the class is drawn bigger than the fatal scale: the
// explosion of a hit nearer than this takes the boat with it.
double tooClose(float shipType) {
  const ClassFacts& facts = classFacts(shipType);
  const ScaleLaw& law = facts.scale;
  double range = law.nearRange + 0.01;
  while ((law.numerator / law.shrink(static_cast<float>(range - law.nearRange)) - law.less) * facts.burstScale >
         fatalScale) {
    range += 0.01;
  }
  return range;
}

// Steps until a torpedo's run ends: sub-steps of torpedoSpeed until the run passes the reach.
double torpedoRunSteps() {
  int subSteps = 0;
  for (float run = 0; !(run > torpedoReach); run += torpedoSpeed) ++subSteps;
  return std::ceil(static_cast<double>(subSteps) / torpedoSubSteps);
}

// The first x of quadrant 2 along the southern edge: the side of a quadrant.
double quadrantSize() {
  float x = 1;
  while (quadrantOf(x, 1) == 1) x += 1;
  return x;
}

// What the speed keys order, as the key handlers work it out.
double dieselOrder(float knots) {
  GameState state;
  state.propulsion.engineMode = 2;
  orderSpeed(state, knots);
  return state.propulsion.orderedSpeed;
}

struct Trouble {
  bool doorsOpen = false;
  bool engineRoomDamaged = false;
};

double motorsOrder(float knots, Trouble trouble) {
  GameState state;
  state.propulsion.engineMode = 1;
  state.armament.doorsOpen = trouble.doorsOpen ? 1 : 0;
  state.compartments.damage[Compartment::engineRoom] = trouble.engineRoomDamaged ? 1 : 0;
  orderSpeed(state, knots);
  return state.propulsion.orderedSpeed;
}

double dieselAstern() {
  GameState state;
  state.propulsion.engineMode = 2;
  orderAstern(state);
  return state.propulsion.orderedSpeed;
}

double degrees(double radians) { return radians * 57.2958; }

const float freighter = classNumber(ShipClass::freighter);
const float patrolCraft = classNumber(ShipClass::patrolCraft);

// Each row of the manual's table, and what the game's code holds for it.
const std::map<std::string, double>& codeNumbers() {
  static const std::map<std::string, double> numbers = {
      // Depths, in feet.
      {"periscope depth", periscopeDepth},
      {"radar depth", radarDepth},
      {"diesel depth", dieselDepth},
      {"air use depth", airUseDepth},
      {"slow sinking depth", holdDepthBelow},
      {"slow sinking speed", holdSpeed},
      {"rammed above", rammedAbove},
      {"periscope safe depth", periscopeSafeDepth},
      {"escort safe depth", escortReachAtSurface / escortReachPerFoot},
      {"crush depth", crushDepth},
      {"crush chance at 400 ft", percent(400 * crushChancePerFoot - crushChanceLess)},
      {"crush chance at 500 ft", percent(500 * crushChancePerFoot - crushChanceLess)},
      // Speeds.
      {"F1 speed", f1Knots},
      {"F3 speed", f3Knots},
      {"F5 speed", f5Knots},
      {"F7 speed", f7Knots},
      {"F10 speed", asternKnots},
      {"diesel top speed", dieselOrder(f1Knots)},
      {"diesel F3 speed", dieselOrder(f3Knots)},
      {"diesel F5 speed", dieselOrder(f5Knots)},
      {"diesel F7 speed", dieselOrder(f7Knots)},
      {"diesel F10 speed", -dieselAstern()},
      {"speed gain", speedGainPerStep},
      {"speed loss", speedLossPerStep},
      {"doors cost electric", doorsKnotsPerEngine},
      {"doors cost diesel", doorsKnotsPerEngine * 2},
      {"doors cost at a speed key", f1Knots - motorsOrder(f1Knots, {.doorsOpen = true})},
      {"F7 with damaged engine room", motorsOrder(f7Knots, {.engineRoomDamaged = true})},
      // Fuel, battery and air.
      {"full fuel", fullFuel},
      {"fuel per gauge unit", fuelPerGaugeUnit},
      {"full fuel gauge", std::round(fullFuel / fuelPerGaugeUnit)},
      {"low fuel", lowFuel},
      {"low fuel gauge", std::round(lowFuel / fuelPerGaugeUnit)},
      {"fuel per knot", fuelPerKnot},
      {"fuel tank leak", fuelTankLeak},
      {"full battery", fullBattery},
      {"low battery", lowBattery},
      {"battery per knot squared", batteryPerKnotSquared},
      {"battery room leak", batteryRoomLeak},
      {"battery steps at 10 knots", fullBattery / (f1Knots * f1Knots * batteryPerKnotSquared)},
      {"battery steps at 3 knots", fullBattery / (f7Knots * f7Knots * batteryPerKnotSquared)},
      {"charge per step", chargePerStep},
      {"fuel per charge", fuelPerCharge},
      {"full air", fullAir},
      {"air per step", airPerStep},
      {"air lost below", airLostBelow},
      {"air renewed below", airRenewedBelow},
      {"air renewed per pass", airRenewedPerPass},
      {"steps under water", (fullAir - airLostBelow) / airPerStep},
      // Torpedoes.
      {"torpedoes", fullTorpedoLoad},
      {"tubes", torpedoTubes},
      {"torpedo speed", torpedoSpeed * torpedoSubSteps},
      {"torpedo run", torpedoReach},
      {"torpedo run steps", torpedoRunSteps()},
      {"hit range", hitRange},
      {"hit zone along keel", classFacts(freighter).keelReach + classFacts(freighter).beamReach},
      {"hit zone abeam", classFacts(freighter).beamReach},
      {"patrol craft along keel", classFacts(patrolCraft).keelReach + classFacts(patrolCraft).beamReach},
      {"patrol craft abeam", classFacts(patrolCraft).beamReach},
      {"too close", tooClose(freighter)},
      {"too close patrol craft", tooClose(patrolCraft)},
      {"misfire per level", percent(1 / misfireLevels)},
      // The enemy.
      {"ship sight range", shipSightRange},
      {"island sight range", islandSightRange},
      {"radar range", radarRangeLimit},
      {"notice range", noticeRange},
      {"alert steps", alertSteps},
      {"alert steps per level", alertStepsPerLevel},
      {"hunt speed", huntSpeed},
      {"flee speed", fleeSpeed},
      {"escort reach", escortReachAtSurface},
      {"escort reach per foot", escortReachPerFoot},
      {"escort reach at 100 ft", escortReach(100)},
      {"escort hit chance", percent(escortHitChance)},
      {"escort hit chance per level", percent(escortHitChancePerLevel)},
      {"collision range", collisionRange},
      // Damage.
      {"most damaged compartments", mostDamagedCompartments},
      {"alarm score", alarmScore},
      {"fatal score", fatalScore},
      // The subtender.
      {"tender depth", tenderDepth},
      {"tender slow range", tenderSlowRange},
      {"tender crawl range", tenderCrawlRange},
      {"tender alongside range", tenderAlongsideRange},
      {"refuel below gauge", refuelBelow / fuelPerGaugeUnit},
      {"alongside angle", degrees(alongsideAngle)},
      // Missions and the patrol area.
      {"contact reach", contactReach},
      {"missions", randomMissions},
      {"quadrant size", quadrantSize()},
      // Settings.
      {"hardest difficulty", hardestDifficulty},
      {"chart ships up to", chartShipsUpToDifficulty},
      {"map ships up to", mapShipsUpToDifficulty},
      {"unprinted orders from", unprintedOrdersDifficulty},
      {"run speed delay", runSpeedTurns * Timing{}.loopTurnMs},
      {"pace", defaultPaceMs},
      {"fastest pace", minPaceMs},
      {"slowest pace", maxPaceMs},
  };
  return numbers;
}

TEST(ManualNumbers, EveryRowOfTheTableIsTheCodesValue) {
  const std::vector<Row> rows = numbersTable(manualLines());
  ASSERT_FALSE(rows.empty()) << "no table under \"## The numbers\" in " << VURN_MANUAL;
  std::set<std::string> seen;
  for (const Row& row : rows) {
    SCOPED_TRACE("docs/manual.md line " + std::to_string(row.line) + ": " + row.name);
    EXPECT_TRUE(seen.insert(row.name).second) << "the row is there twice";
    const auto code = codeNumbers().find(row.name);
    if (code == codeNumbers().end()) {
      ADD_FAILURE() << "no constant of the code is known for this row";
      continue;
    }
    std::size_t used = 0;
    double written = 0;
    try {
      written = std::stod(row.value, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    ASSERT_EQ(used, row.value.size()) << "the value \"" << row.value << "\" is not a plain number";
    EXPECT_NEAR(written, code->second, writtenPrecision(row.value));
  }
  for (const auto& [name, value] : codeNumbers()) {
    EXPECT_TRUE(seen.count(name)) << "the table has no row \"" << name << "\" (" << value << ")";
  }
}

// The running text: outside the table, code, pictures and links, a number above 20 must be a
// value of the table, so that the numbers quoted are the game's own.
TEST(ManualNumbers, TheTextQuotesOnlyTheTablesNumbers) {
  const std::vector<std::string> lines = manualLines();
  std::set<double> values;
  for (const Row& row : numbersTable(lines)) values.insert(std::stod(row.value));
  const std::regex number(R"((^|[^A-Za-z0-9_.\-])(\d+(\.\d+)?))");
  const std::regex codeSpan("`[^`]*`");
  const std::regex link(R"(\]\([^)]*\))");
  bool inCode = false, inNumbers = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    if (line.rfind("```", 0) == 0) inCode = !inCode;
    if (line.rfind("## ", 0) == 0) inNumbers = isNumbersHeading(line);
    if (inCode || inNumbers || line.rfind("    ", 0) == 0) continue;
    line = std::regex_replace(std::regex_replace(line, codeSpan, ""), link, "]");
    for (std::sregex_iterator m(line.begin(), line.end(), number), end; m != end; ++m) {
      const double value = std::stod((*m)[2]);
      if (value <= 20) continue;
      EXPECT_TRUE(values.count(value)) << "docs/manual.md line " << i + 1 << " quotes " << (*m)[2]
                                       << ", which is no value of the table";
    }
  }
}

// Every picture the manual links lies beside it (tools/manual-pictures.sh writes them).
TEST(ManualNumbers, EveryPictureOfTheManualIsThere) {
  const std::vector<std::string> lines = manualLines();
  const std::filesystem::path folder = std::filesystem::path(VURN_MANUAL).parent_path();
  const std::regex picture(R"(!\[[^\]]*\]\(([^)]+)\))");
  int pictures = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::sregex_iterator m(lines[i].begin(), lines[i].end(), picture), end; m != end; ++m) {
      ++pictures;
      EXPECT_TRUE(std::filesystem::is_regular_file(folder / (*m)[1].str()))
          << "docs/manual.md line " << i + 1 << " shows " << (*m)[1] << ", which is not there";
    }
  }
  EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace vurn
