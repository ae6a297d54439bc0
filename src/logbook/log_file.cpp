// The captain's log file: its records, fields, the missions count and the clearing.
#include "logbook/log_file.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace vurn {

namespace {

// These names exist only in memory: they tie the layout set in the constructor to the reads and
// writes below and never reach the file.
constexpr const char* flagField = "flag";
constexpr const char* nameField = "name";
constexpr const char* tonnageField = "tonnage";
constexpr const char* dateField = "date";

// Left-justified into a field of `width`: padded with spaces, cut to the width.
std::string leftJustified(std::string_view value, std::size_t width) {
  // substr() stops at the end of a shorter value, so only the resize has to deal with padding.
  std::string field(value.substr(0, width));
  field.resize(width, ' ');
  return field;
}

}  // namespace

int LogRecord::sunkFlag() const { return cvi(flagBytes); }

void LogRecord::setSunkFlag(int flag) { flagBytes = mki(flag); }

int LogRecord::tonnage() const { return cvi(tonnageBytes.substr(0, 2)); }

void LogRecord::setDateSunk(std::string_view date) { dateBytes = leftJustified(date, dateBytes.size()); }

int LogRecord::missionsCompleted() const { return cvi(nameBytes.substr(0, 2)); }

// 300 is stored as the bytes 0x2c 0x01, followed by 13 spaces.
void LogRecord::setMissionsCompleted(int count) { nameBytes = leftJustified(mki(count), nameBytes.size()); }

LogFile::LogFile(Console& console) : file_(console.openRandom("LOG1", logRecordLength)) {
  // The widths must add up to the record length: 2 + 15 + 5 + 10 = 32.
  file_.field({{flagField, 2}, {nameField, 15}, {tonnageField, 5}, {dateField, 10}});
}

LogRecord LogFile::read(int record) {
  file_.get(record);
  // The values fill LogRecord by position, so their order must match its members.
  return {file_.fieldValue(flagField), file_.fieldValue(nameField), file_.fieldValue(tonnageField),
          file_.fieldValue(dateField)};
}

void LogFile::write(int record, const LogRecord& entry) {
  // All four fields are set before the put, so nothing remains in the buffer from a record read
  // earlier.
  file_.lset(flagField, entry.flagBytes);
  file_.lset(nameField, entry.nameBytes);
  file_.lset(tonnageField, entry.tonnageBytes);
  file_.lset(dateField, entry.dateBytes);
  file_.put(record);
}

void LogFile::close() { file_.close(); }

std::string checkLog(Console& console) {
  // Opening is itself the test, and it creates a missing log, so it has to come before the length
  // is looked at.
  LogFile log(console);
  log.close();
  const std::string path = console.filePath("LOG1");
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return "";
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  // 2848 bytes are 89 full records and pass; 2850 leave a remainder of 2 and bring the warning.
  if (error || length % logRecordLength == 0) return "";
  return "LOG1: damaged: " + std::to_string(length) + " bytes is not a whole number of " +
         std::to_string(logRecordLength) + "-byte records; the game plays on and reads what is missing as empty (" +
         path + ")";
}

void countMission(Game& game) {
  LogFile log(game.console);
  LogRecord missions = log.read(missionsRecord);
  const int count = missions.missionsCompleted();
  // The count stops at 32767, since one more would not fit the signed 16-bit field.
  missions.setMissionsCompleted(count < 32767 ? count + 1 : count);
  log.write(missionsRecord, missions);
  log.close();
}

void clearLog(Game& game, LogFile& log) {
  LogState& logState = game.state.logState;
  for (int r = 1; r <= lastShipRecord; ++r) {
    // Each record is read before it is written so that its name, tonnage and date go back
    // unchanged.
    LogRecord entry = log.read(r);
    entry.setSunkFlag(0);
    log.write(r, entry);
  }
  // The full log's clearing keeps the count of missions; every other clearing loses it.
  if (logState.reviewMode != 1) {
    LogRecord missions = log.read(missionsRecord);
    missions.setMissionsCompleted(0);
    log.write(missionsRecord, missions);
  }
  // The mode is reset only after the test above has used it.
  logState.reviewMode = 0;
  // The log is closed and the answer emptied before leaveFor, because control does not come back
  // from there. The caller's LogFile is closed on either path.
  log.close();
  if (logState.reviewAnswer.starts_with('Y')) {
    logState.reviewAnswer.clear();
    leaveFor(ScreenId::controlRoom);
  }
}

}  // namespace vurn
