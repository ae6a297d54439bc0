// The captain's log as delivered: 90 records of 32 bytes, the ships of log1.tsv in the class
// ranges the sinking writer searches, none sunk, no missions counted.
#include <fstream>
#include <sstream>
#include <vector>

#include "world_fixture.h"

namespace vurn {
namespace {

struct Ship {
  std::string shipClass, name;
  int tonnage = 0;
};

std::vector<Ship> shipList() {
  std::ifstream in(std::string(VURN_DATA_SOURCE_DIR) + "/log1.tsv");
  std::vector<Ship> ships;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("class\t", 0) == 0) continue;
    std::stringstream cells(line);
    Ship ship;
    std::string tonnage;
    std::getline(cells, ship.shipClass, '\t');
    std::getline(cells, ship.name, '\t');
    std::getline(cells, tonnage, '\t');
    ship.tonnage = std::stoi(tonnage);
    ships.push_back(ship);
  }
  return ships;
}

// The first record of each class; the sinking writer starts its searches inside these.
std::string classOfRecord(int r) {
  if (r <= 25) return "freighter";
  if (r <= 35) return "oil tanker";
  if (r <= 45) return "transport";
  if (r <= 65) return "patrol craft";
  return "destroyer";
}

class LogFileTest : public WorldFixture {
 protected:
  LogFileTest() { console.setFilePath("LOG1", VURN_DELIVERED_LOG); }
};

TEST_F(LogFileTest, DeliveredLogHoldsTheShipListUnsunk) {
  std::ifstream raw(VURN_DELIVERED_LOG, std::ios::binary | std::ios::ate);
  EXPECT_EQ(raw.tellg(), 90 * 32);

  const auto ships = shipList();
  ASSERT_EQ(ships.size(), 89u);
  RandomFile log = console.openRandom("LOG1", 32);
  log.field({{"flag", 2}, {"name", 15}, {"tonnage", 5}, {"date", 10}});
  for (int r = 1; r <= 89; ++r) {
    SCOPED_TRACE("record " + std::to_string(r));
    log.get(r);
    const Ship& ship = ships[r - 1];
    EXPECT_EQ(ship.shipClass, classOfRecord(r));
    EXPECT_EQ(cvi(log.fieldValue("flag")), 0);
    std::string name = ship.name.substr(0, 15);
    name.resize(15, ' ');
    EXPECT_EQ(log.fieldValue("name"), name);
    EXPECT_EQ(cvi(log.fieldValue("tonnage")), ship.tonnage);
    const std::string date = log.fieldValue("date");
    EXPECT_TRUE(date.size() == 10 && date[2] == '-' && date[5] == '-') << date;
  }
  log.get(90);
  EXPECT_EQ(cvi(log.fieldValue("name").substr(0, 2)), 0) << "no missions completed";
  log.close();
}

}  // namespace
}  // namespace vurn
