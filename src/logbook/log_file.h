// The captain's log file "LOG1": its 32-byte records and their four fields, reading and
// writing them, and the two operations every part of the game may call on it: the count
// of completed missions and the clearing of the list.
#pragma once

#include <string>
#include <string_view>

#include "console/files.h"
#include "state/game.h"

namespace vurn {

// Record numbers run from 1; record r lies at bytes (r - 1) x 32 to r x 32 - 1.
inline constexpr int logRecordLength = 32;  // bytes a record
inline constexpr int lastShipRecord = 89;   // records 1..89 list ships, as delivered
inline constexpr int sinkingRing = 85;      // a sinking is written only in records 1..85
inline constexpr int missionsRecord = 90;   // holds the count of completed missions

// One record as it lies in the file, its bytes kept whole so that what the game does not
// change is written back exactly as it was read. A record past the end of the file reads
// as 32 zero bytes: not sunk, an empty name, tonnage 0.
struct LogRecord {
  std::string flagBytes = std::string(2, '\0');      // bytes 0-1
  std::string nameBytes = std::string(15, '\0');     // bytes 2-16
  std::string tonnageBytes = std::string(5, '\0');   // bytes 17-21
  std::string dateBytes = std::string(10, '\0');     // bytes 22-31

  // Above 0: this record's ship has been sunk (the game writes 1). A 16-bit signed
  // integer, least significant byte first; two spaces read as 8224.
  int sunkFlag() const;
  void setSunkFlag(int flag);
  // The name as stored, 15 characters padded with spaces.
  const std::string& shipName() const { return nameBytes; }
  // Bytes 17-18 as a 16-bit integer; bytes 19-21 are never read or changed.
  int tonnage() const;
  // "MM-DD-YYYY" as the clock gave it on the day of the sinking.
  const std::string& dateSunk() const { return dateBytes; }
  void setDateSunk(std::string_view date);
  // Record 90 only: the count in the first two bytes of the name field; writing it fills
  // the other 13 bytes of the name with spaces.
  int missionsCompleted() const;
  void setMissionsCompleted(int count);
};

// "LOG1" open as a random file of 32-byte records divided into its four fields; a missing
// log is created empty. Any file fault stops the program with a ConsoleError naming the
// file and the fault. Closed when it goes out of scope.
class LogFile {
 public:
  explicit LogFile(Console& console);
  LogRecord read(int record);
  // The record is written whole and flushed before anything else of the game runs.
  void write(int record, const LogRecord& entry);
  void close();

 private:
  RandomFile file_;
};

// Opens the captain's log as the game will, for reading and writing, creating it empty if
// it is missing, so that a log the game cannot write (a directory, a read-only file) stops
// the program before a patrol rather than at its first sinking. Returns a warning, empty
// when there is none, for a log whose length is not a whole number of records: it plays
// on, its missing bytes reading as zeros, and it is not changed until the game writes it.
std::string checkLog(Console& console);

// Adds 1 to the count of completed missions in record 90; a count of 32767, the most its
// two bytes hold, stays there.
void countMission(Game& game);

// Clears the sunk flags of records 1..89 (their names, tonnages and old dates stay) and,
// unless the full log is being reviewed (reviewMode 1), the missions count; sets
// reviewMode to 0 and closes the log. If the player's review answer begins with "Y" it is
// emptied and the game leaves for the control room instead of returning.
void clearLog(Game& game, LogFile& log);

}  // namespace vurn
