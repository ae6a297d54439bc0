// Builds the delivered captain's log "LOG1" from its text source: 89 ship records of 32 bytes
// (flag, name, tonnage, date) and record 90 holding the count of missions completed.
//
//   make_log <source.tsv> <LOG1>
//
// The source has one ship a line: class, name, tonnage, date sunk (YYYY-MM-DD), separated by
// tabs; lines starting with '#' and the heading line "class..." are skipped.
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kRecordLength = 32;
constexpr int kShipRecords = 89;
constexpr int kNameWidth = 15;
constexpr int kDateWidth = 10;

struct Ship {
  std::string shipClass;
  std::string name;
  int tonnage = 0;
  std::string date;  // MM-DD-YYYY, as the clock's date string gives it
};

// The classes in record order, with the last record of each: the sinking writer picks its
// start record by these ranges.
struct ClassRange {
  const char* shipClass;
  int lastRecord;
};
constexpr std::array<ClassRange, 5> kRanges = {{
    {"freighter", 25}, {"oil tanker", 35}, {"transport", 45}, {"patrol craft", 65}, {"destroyer", 89},
}};

[[noreturn]] void fail(const std::string& where, const std::string& fault) {
  throw std::runtime_error(where + ": " + fault);
}

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream stream(line);
  std::string cell;
  while (std::getline(stream, cell, '\t')) cells.push_back(cell);
  return cells;
}

int parseTonnage(const std::string& text, const std::string& where) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    fail(where, "tonnage \"" + text + "\" is not a number");
  }
  if (used != text.size()) fail(where, "tonnage \"" + text + "\" is not a whole number");
  // The log keeps the tonnage as a 16-bit signed integer.
  if (value < 0 || value > 32767) fail(where, "tonnage " + text + " is outside 0 to 32767");
  return value;
}

std::string parseDate(const std::string& text, const std::string& where) {
  const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-';
  if (!shaped) fail(where, "date \"" + text + "\" is not YYYY-MM-DD");
  return text.substr(5, 2) + "-" + text.substr(8, 2) + "-" + text.substr(0, 4);
}

std::vector<Ship> readShips(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail(path, "cannot be opened");
  std::vector<Ship> ships;
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#' || line.rfind("class\t", 0) == 0) continue;
    const std::string where = path + " line " + std::to_string(lineNumber);
    const auto cells = splitTabs(line);
    if (cells.size() < 4) fail(where, "needs class, name, tonnage and date separated by tabs");
    ships.push_back({cells[0], cells[1].substr(0, kNameWidth), parseTonnage(cells[2], where),
                     parseDate(cells[3], where)});
  }
  if (static_cast<int>(ships.size()) != kShipRecords)
    fail(path, "has " + std::to_string(ships.size()) + " ships, the log needs " +
                   std::to_string(kShipRecords));
  return ships;
}

void checkClassOrder(const std::vector<Ship>& ships, const std::string& path) {
  int record = 1;
  for (const auto& range : kRanges)
    for (; record <= range.lastRecord; ++record)
      if (ships[record - 1].shipClass != range.shipClass)
        fail(path, "record " + std::to_string(record) + " (" + ships[record - 1].name + ") is a " +
                       ships[record - 1].shipClass + ", the log wants a " + range.shipClass + " there");
}

void putInt16(std::string& record, int at, int value) {
  record[at] = static_cast<char>(value & 0xff);
  record[at + 1] = static_cast<char>((value >> 8) & 0xff);
}

std::string padded(const std::string& text, int width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

// Bytes 0-1 flag (0, not sunk), 2-16 name, 17-18 tonnage (19-21 unused), 22-31 date.
std::string shipRecord(const Ship& ship) {
  std::string record(kRecordLength, '\0');
  record.replace(2, kNameWidth, padded(ship.name, kNameWidth));
  putInt16(record, 17, ship.tonnage);
  record.replace(22, kDateWidth, padded(ship.date, kDateWidth));
  return record;
}

// Record 90: the missions count, 0, in the first two bytes of the name field; the rest of
// the name field is spaces as the game writes it.
std::string missionsRecord() {
  std::string record(kRecordLength, '\0');
  record.replace(2, kNameWidth, std::string(kNameWidth, ' '));
  putInt16(record, 2, 0);
  return record;
}

void writeLog(const std::vector<Ship>& ships, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) fail(path, "cannot be written");
  for (const auto& ship : ships) out << shipRecord(ship);
  out << missionsRecord();
  if (!out) fail(path, "cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_log <source.tsv> <LOG1>\n";
    return 2;
  }
  try {
    const auto ships = readShips(argv[1]);
    checkClassOrder(ships, argv[1]);
    writeLog(ships, argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "make_log: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
