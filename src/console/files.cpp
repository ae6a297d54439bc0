// Sequential files read field by field and random-access files of fixed-length records.
#include "console/files.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "console/console.h"
#include "console/decimal.h"

namespace vurn {

namespace {

constexpr char kEndOfText = 26;  // Ctrl-Z: written after the last line by old editors
// The highest record number a random-access file takes.
constexpr std::int64_t kLastRecord = 33554432;

// Takes an errno value, which the caller must save first if another library call comes between the
// failure and this one.
std::string reasonFor(int error) {
  switch (error) {
    case ENOENT: return "file not found";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOSPC: return "disk full";
    default: {
      // The system's wording, begun in lower case like the rest of the message.
      std::string reason = std::strerror(error);
      if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
      return reason;
    }
  }
}

// Never returns, so the code after a failed check can rely on the condition that was tested.
[[noreturn]] void fail(const std::string& name, const std::string& fault) {
  throw ConsoleError(name + ": " + fault);
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
// A tab is not blank here: it stays in its field, and a number with one is refused.
bool isBlank(char c) { return c == ' ' || isLineEnd(c); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number forms of a data file: sign, digits with at most one point, and an exponent
// written with E or D. Anything else in the field is not a number.
std::string numberText(std::string_view field) {
  // Builds the spelling readDecimal takes, without a leading plus and with e for the exponent:
  // "+1.5D3" becomes "1.5e3". An empty result means the field is not a number.
  std::size_t i = 0;
  std::string text;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
    if (field[i] == '-') text += '-';
    ++i;
  }
  int digits = 0;
  bool point = false;
  // A second point ends this loop and is then left over, so "1.2.3" fails the last check.
  for (; i < field.size() && (isDigit(field[i]) || (field[i] == '.' && !point)); ++i) {
    if (field[i] == '.') point = true; else ++digits;
    text += field[i];
  }
  // A lone sign or point, as in "-.", has no digits.
  if (digits == 0) return {};
  if (i < field.size() && (field[i] == 'E' || field[i] == 'e' || field[i] == 'D' || field[i] == 'd')) {
    text += 'e';
    ++i;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) text += field[i++];
    // Refuses "1E" and "1E+", whose exponent has no digits.
    if (i == field.size()) return {};
    for (; i < field.size() && isDigit(field[i]); ++i) text += field[i];
  }
  return i == field.size() ? text : std::string{};
}

std::string shown(std::string_view field) {
  constexpr std::size_t kLongest = 24;
  if (field.size() > kLongest) return "\"" + std::string(field.substr(0, kLongest)) + "...\"";
  return "\"" + std::string(field) + "\"";
}

}  // namespace

// ---- sequential input ----

SequentialFile::SequentialFile(std::string name, std::string path) : name_(std::move(name)) {
  // Binary mode leaves the bytes as they are, since the readers deal with carriage returns and
  // Ctrl-Z themselves.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  // The path too, so a player can see which folder was searched.
  if (file == nullptr) fail(name_, reasonFor(errno) + " (" + path + ")");
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text_.append(chunk, got);
  const bool failed = std::ferror(file) != 0;
  // Saved before fclose, which may change errno. The file is closed before the throw because
  // nothing else owns the handle.
  const int error = errno;
  std::fclose(file);
  if (failed) fail(name_, reasonFor(error));
  if (auto end = text_.find(kEndOfText); end != std::string::npos) text_.resize(end);
}

// Only the physical end (or the Ctrl-Z mark, where the text was cut) ends the file: blank
// lines before it are still lines, read as empty ones.
bool SequentialFile::eof() const { return at_ >= text_.size(); }

// Moves to the next item, over blank lines too, but not over a comma. On return text_[at_] is a
// valid character, which readString counts on.
void SequentialFile::beginItem() {
  while (at_ < text_.size() && isBlank(text_[at_])) ++at_;
  // Reached also when only blanks are left, so an item read can fail here although eof() was false
  // just before.
  if (at_ >= text_.size()) {
    fail(name_, "too few items (item " + std::to_string(itemsRead_ + 1) + " missing)");
  }
}

// After an item: spaces, then one comma or one line end, belong to it.
void SequentialFile::endItem() {
  while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  if (at_ >= text_.size()) return;
  // Only one comma is taken, so "A,,B" holds an empty item in the middle: readString returns it as
  // an empty string, while readNumber refuses it.
  if (text_[at_] == ',') {
    ++at_;
  } else if (text_[at_] == '\r') {
    ++at_;
    // A carriage return and line feed together are one line end; taking only the first would make
    // a following readLine return an extra empty line.
    if (at_ < text_.size() && text_[at_] == '\n') ++at_;
  } else if (text_[at_] == '\n') {
    ++at_;
  }
}

// A space ends a number as a comma does, so "1 2" is two items. The position has moved past the
// item before its text is checked, so a bad one is not read again.
float SequentialFile::readNumber() {
  beginItem();
  const std::size_t start = at_;
  while (at_ < text_.size() && text_[at_] != ',' && !isBlank(text_[at_])) ++at_;
  // A view into text_, still good after endItem, which moves only at_.
  const std::string_view field(text_.data() + start, at_ - start);
  endItem();
  // Counted before the checks, so that the messages number this item, from 1.
  const std::string item = std::to_string(++itemsRead_);
  const std::string text = numberText(field);
  if (text.empty()) fail(name_, "item " + item + " is not a number: " + shown(field));
  float value = 0.0f;
  // The shape is right by now, so what fails here is the size: "1e99" is a number but does not fit
  // a float.
  if (!readDecimal(text, value)) fail(name_, "item " + item + " is out of range: " + shown(field));
  return value;
}

// Quoted: everything up to the closing quote. Unquoted: up to a comma or line end, without
// its trailing spaces.
std::string SequentialFile::readString() {
  beginItem();
  std::string value;
  if (text_[at_] == '"') {
    const std::size_t close = text_.find('"', at_ + 1);
    // Without a closing quote the string runs to the end of the text, over line ends and commas.
    const std::size_t end = close == std::string::npos ? text_.size() : close;
    value = text_.substr(at_ + 1, end - at_ - 1);
    at_ = close == std::string::npos ? end : end + 1;
  } else {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] != ',' && !isLineEnd(text_[at_])) ++at_;
    value = text_.substr(start, at_ - start);
    // For "AB  " the last non-space is at 1, so erasing starts at 2. For an empty value the search
    // gives npos, and npos + 1 wraps to 0, which is a valid place to erase from.
    value.erase(value.find_last_not_of(' ') + 1);
  }
  endItem();
  ++itemsRead_;
  return value;
}

// Skips no blanks and gives commas, quotes and spaces no meaning, unlike the item readers. After
// an item that ended in a comma it returns the rest of that line. Lines and items share one count,
// so the number in the message covers both.
std::string SequentialFile::readLine() {
  if (at_ >= text_.size()) {
    fail(name_, "too few lines (line " + std::to_string(itemsRead_ + 1) + " missing)");
  }
  const std::size_t start = at_;
  while (at_ < text_.size() && !isLineEnd(text_[at_])) ++at_;
  std::string line = text_.substr(start, at_ - start);
  if (at_ < text_.size() && text_[at_] == '\r') ++at_;
  if (at_ < text_.size() && text_[at_] == '\n') ++at_;
  ++itemsRead_;
  return line;
}

// ---- random access ----

RandomFile::RandomFile(std::string name, std::string path, int recordLength, RandomAccess access)
    : name_(std::move(name)), path_(std::move(path)), recordLength_(recordLength), access_(access) {
  // Checked before opening, so that a bad length cannot leave a new empty file behind.
  if (recordLength < 1 || recordLength > 32767) {
    fail(name_, "record length " + std::to_string(recordLength) + " is not 1 to 32767");
  }
  const bool readOnly = access_ == RandomAccess::readOnly;
  file_ = std::fopen(path_.c_str(), readOnly ? "rb" : "r+b");
  // "w+b" empties a file that exists, so it is used only once "r+b" has found none. A read-only
  // file is never created.
  if (file_ == nullptr && errno == ENOENT && !readOnly) file_ = std::fopen(path_.c_str(), "w+b");
  if (file_ == nullptr) fail(name_, reasonFor(errno) + " (" + path_ + ")");
  // Unbuffered: a record goes to the file in one write, and nothing of a failed one lingers.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  // One record long from here on: get and put move buffer_.size() bytes, so no method may change
  // its length.
  buffer_.assign(static_cast<std::size_t>(recordLength_), '\0');
}

// A failing fclose goes unreported here; close() is the way to learn of it.
RandomFile::~RandomFile() {
  if (file_ != nullptr) std::fclose(file_);
}

RandomFile::RandomFile(RandomFile&& other) noexcept
    : name_(std::move(other.name_)),
      path_(std::move(other.path_)),
      recordLength_(other.recordLength_),
      access_(other.access_),
      file_(std::exchange(other.file_, nullptr)),
      buffer_(std::move(other.buffer_)),
      fields_(std::move(other.fields_)) {}

RandomFile& RandomFile::operator=(RandomFile&& other) noexcept {
  // Without this test, assigning a file to itself would close it.
  if (this != &other) {
    if (file_ != nullptr) std::fclose(file_);
    name_ = std::move(other.name_);
    path_ = std::move(other.path_);
    recordLength_ = other.recordLength_;
    access_ = other.access_;
    file_ = std::exchange(other.file_, nullptr);
    buffer_ = std::move(other.buffer_);
    fields_ = std::move(other.fields_);
  }
  return *this;
}

// Lays the fields one after another from the start of the record: widths 2 and 10 give offsets 0
// and 2. Each call starts again at 0 and keeps the earlier names, so several layouts can share the
// same bytes; a repeated name takes its latest place.
void RandomFile::field(const std::vector<std::pair<std::string, int>>& fields) {
  int offset = 0;
  for (const auto& [fieldName, width] : fields) {
    if (width < 0) fail(name_, "field " + fieldName + " has a negative width");
    if (offset + width > recordLength_) {
      fail(name_, "field " + fieldName + " ends past the record length " +
                      std::to_string(recordLength_));
    }
    fields_[fieldName] = {offset, width};
    offset += width;
  }
}

const std::pair<int, int>& RandomFile::findField(std::string_view field) const {
  auto found = fields_.find(field);
  if (found == fields_.end()) fail(name_, "no field named " + std::string(field));
  return found->second;
}

// Changes only the buffer; put writes it to the file. In a field of width 4, "ABCDE" is cut to
// "ABCD" and "AB" is padded with two spaces.
void RandomFile::lset(std::string_view field, std::string_view value) {
  const auto [offset, width] = findField(field);
  std::string padded(value.substr(0, static_cast<std::size_t>(width)));
  padded.resize(static_cast<std::size_t>(width), ' ');
  // Replaces exactly as many bytes as it puts in, so the later fields stay in place.
  buffer_.replace(static_cast<std::size_t>(offset), padded.size(), padded);
}

// Returns the full width, with the padding that lset added.
std::string RandomFile::fieldValue(std::string_view field) const {
  const auto [offset, width] = findField(field);
  return buffer_.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(width));
}

void RandomFile::seekRecord(int record) {
  if (file_ == nullptr) fail(name_, "file is closed");
  if (record < 1 || record > kLastRecord) {
    fail(name_, "bad record number " + std::to_string(record));
  }
  // Records count from 1: with length 128, record 3 starts at byte 256. The cast comes before the
  // multiplication because the highest record times the longest length does not fit an int.
  const auto offset = static_cast<off_t>(record - 1) * recordLength_;
  if (fseeko(file_, offset, SEEK_SET) != 0) fail(name_, reasonFor(errno));
}

// Reading past the end is no error. If only 20 bytes of a 128-byte record are there, the other 108
// become zero bytes, and a record wholly past the end is all zeros, so nothing of the previous
// record shows through.
void RandomFile::get(int record) {
  seekRecord(record);
  const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  if (std::ferror(file_) != 0) {
    const int error = errno;
    std::clearerr(file_);
    fail(name_, reasonFor(error) + " (" + path_ + ")");
  }
  // A short read sets the end-of-file mark, which is cleared here so it does not carry over to
  // later calls.
  std::clearerr(file_);
  std::fill(buffer_.begin() + static_cast<std::ptrdiff_t>(got), buffer_.end(), '\0');
}

void RandomFile::put(int record) {
  seekRecord(record);
  if (access_ == RandomAccess::readOnly) fail(name_, "opened only to be read (" + path_ + ")");
  // Taken before the write, as the length to go back to if it fails.
  const off_t lengthBefore = length();
  // Cleared so that an old error is not blamed: a short write that sets no errno is reported as a
  // full disk.
  errno = 0;
  const std::size_t written = std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
  const bool flushed = written == buffer_.size() && std::fflush(file_) == 0;
  if (!flushed) {
    const int error = errno != 0 ? errno : ENOSPC;
    std::clearerr(file_);
    // A record written past the end that did not fit (a full disk) is taken back whole, so
    // the file never ends in half a record.
    if (lengthBefore >= 0 && length() > lengthBefore) {
      // The result is ignored because the write's own error is the one to report.
      [[maybe_unused]] const int undone = ftruncate(fileno(file_), lengthBefore);
    }
    fail(name_, reasonFor(error) + " (" + path_ + ")");
  }
}

// Returns -1 for a closed file or a failed query, and put then cuts nothing. It asks the system
// rather than seeking, so the file position stays where it was.
off_t RandomFile::length() const {
  struct stat status {};
  if (file_ == nullptr || fstat(fileno(file_), &status) != 0) return -1;
  return status.st_size;
}

void RandomFile::close() {
  if (file_ == nullptr) return;
  // The handle is cleared before the result is looked at, since fclose ends its use even when it
  // fails; the destructor then does not close it again.
  const int result = std::fclose(std::exchange(file_, nullptr));
  if (result != 0) fail(name_, reasonFor(errno) + " (" + path_ + ")");
}

// ---- two-byte integers ----

std::string mki(int value) {
  if (value < -32768 || value > 32767) {
    throw ConsoleError("mki: " + std::to_string(value) + " is outside -32768 to 32767");
  }
  // Negative values wrap modulo 65536: -2 becomes 65534, stored low byte first as FE FF.
  const auto bits = static_cast<std::uint16_t>(value);
  return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

int cvi(std::string_view bytes) {
  if (bytes.size() < 2) {
    throw ConsoleError("cvi: needs two bytes, got " + std::to_string(bytes.size()));
  }
  // Through unsigned char, as a plain char may be negative and would then set all the higher bits.
  // Bytes after the second are ignored.
  const auto bits = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                               (static_cast<unsigned char>(bytes[1]) << 8));
  // Brings the sign back: 65534 becomes -2.
  return static_cast<std::int16_t>(bits);
}

}  // namespace vurn
