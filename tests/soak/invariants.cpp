// The soak's checks of the game state and of the captain's log file.
#include "invariants.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

#include "state/state_fields.h"

namespace vurn {

namespace {

std::string outside(const char* name, float value, float low, float high) {
  if (value >= low && value <= high) return {};
  std::ostringstream text;
  text << name << " is " << value << ", outside " << low << " to " << high;
  return text.str();
}

// Every number of the state by name, so a value that stopped being a number is named.
std::string firstNotANumber(const GameState& state) {
  GameState& s = const_cast<GameState&>(state);  // the field table reads through references
  for (const StateField& field : stateFields()) {
    if (field.kind != FieldKind::number) continue;
    std::vector<int> index(field.sizes.size(), 0);
    for (;;) {
      if (!std::isfinite(field.number(s, index.data()))) {
        std::string name(field.name);
        for (int i : index) name += "[" + std::to_string(i) + "]";
        return name + " is not a finite number";
      }
      std::size_t d = 0;
      while (d < index.size() && ++index[d] == field.sizes[d]) index[d++] = 0;
      if (d == index.size()) break;
    }
  }
  return {};
}

}  // namespace

std::string brokenStateRule(const GameState& state) {
  std::string fault = firstNotANumber(state);
  const OwnBoat& boat = state.ownBoat;
  if (fault.empty()) fault = outside("boatX", boat.boatX, 1, 24999);
  if (fault.empty()) fault = outside("boatY", boat.boatY, 1, 19999);
  if (fault.empty()) fault = outside("fuel", state.propulsion.fuel, 0, 36040);
  if (fault.empty()) fault = outside("battery", state.propulsion.battery, 0, INFINITY);
  if (fault.empty()) fault = outside("oxygen", boat.oxygen, -INFINITY, 1426);
  if (fault.empty()) fault = outside("torpedoes", state.armament.torpedoes, 0, 24);
  if (!fault.empty()) return fault;
  // A sunk ship lies at (0, -2000) with speed 0; its last leg keeps it there.
  const ShipTable& ships = state.shipTable;
  for (int k = 2; k <= 8; ++k) {
    if (ships.shipX[k] == 0 && ships.shipY[k] == -2000 && ships.shipSpeed[k] != 0) {
      return "sunk ship " + std::to_string(k) + " has speed " + std::to_string(ships.shipSpeed[k]);
    }
  }
  return {};
}

std::string brokenLogRule(const std::string& path, int& missions) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "the captain's log " + path + " cannot be read";
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() != 2880) {
    return "the captain's log is " + std::to_string(bytes.size()) + " bytes, not 2880";
  }
  const auto word = [&bytes](int at) {
    const auto* two = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    return static_cast<int>(static_cast<std::int16_t>(two[0] | two[1] << 8));
  };
  missions = word(89 * 32 + 2);  // the first two bytes of record 90's name field
  for (int record = 1; record <= 89; ++record) {
    const int value = word((record - 1) * 32);
    if (value != 0 && value != 1) {
      return "record " + std::to_string(record) + " of the captain's log has the flag " + std::to_string(value);
    }
  }
  return {};
}

}  // namespace vurn
