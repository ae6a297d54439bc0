// Writing and reading the recording file, one line a fact, hexadecimal for the log's bytes.
#include "console/recording.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <type_traits>

#include "console/console.h"
#include "console/decimal.h"

namespace vurn {

namespace {

// Turns a recorded game into lines of text and back again. The writing side produces the header in
// one go, while key and moment lines come back as strings without a newline, for the caller to
// write as the game goes on. The reading side takes the file line by line, insists on the
// signature first, and then picks a field of the recording by the line's first word. Each line
// gets its own LineReader, which knows the path and line number, so a bad number or byte is
// reported with its place.
constexpr const char* signature = "vurn-recording 1";

// Every bit of a clock reading, so that it reads back the same.
std::string exact(double ms) {
  // Seventeen significant digits are enough to tell any two doubles apart. The longest such text,
  // like -1.7976931348623157e+308, has 24 characters and fits the buffer.
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", ms);
  return text;
}

std::string hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  // The bytes must be unsigned here: a negative char would give a negative index into the digits.
  // Byte 233 gives digits[14] and digits[9], "e9".
  for (unsigned char c : bytes) {
    text += digits[c >> 4];
    text += digits[c & 15];
  }
  return text;
}

class LineReader {
 public:
  LineReader(std::string path, int line) : path_(std::move(path)), line_(line) {}
  [[noreturn]] void fail(const std::string& fault) const {
    throw ConsoleError("recording \"" + path_ + "\", line " + std::to_string(line_) + ": " + fault);
  }
  template <typename Number>
  Number number(const std::string& text) const {
    Number n{};
    bool whole = false;
    if constexpr (std::is_floating_point_v<Number>) {
      whole = readDecimal(text, n);
    } else {
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
      // The number must use up the whole text: "12x" stops at the x and is refused, as are an
      // empty text and a value too large for the type.
      whole = error == std::errc{} && end == text.data() + text.size();
    }
    if (!whole) fail("\"" + text + "\" is not a number");
    return n;
  }
  std::string bytes(const std::string& text) const {
    // An even length also keeps the loop below from reading past the end, since it takes two
    // characters at a time. An empty text passes and gives an empty log.
    if (text.size() % 2 != 0) fail("the log's bytes are cut short");
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
      unsigned byte = 0;
      auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
      // A pair like "4g" parses as 4 without an error, so only the end position shows that the
      // second digit is bad.
      if (error != std::errc{} || end != text.data() + i + 2) fail("the log's bytes are not hexadecimal");
      out += static_cast<char>(byte);
    }
    return out;
  }
  RecordedKey key(std::istringstream& fields) const {
    RecordedKey k;
    std::string wait, step, ms, ch, scan;
    if (!(fields >> wait >> step >> ms >> ch >> scan)) fail("a key needs WAIT STEP MS CHAR SCAN");
    k.wait = number<std::uint64_t>(wait);
    k.step = number<std::uint64_t>(step);
    k.ms = number<double>(ms);
    // The character is written as 0 to 255, so it is read as an int and then cut back to the same
    // byte.
    k.key.ch = static_cast<char>(number<int>(ch));
    k.key.scan = number<int>(scan);
    return k;
  }

 private:
  std::string path_;
  int line_;
};

}  // namespace

void writeRecordingHeader(std::ostream& out, const Recording& r) {
  out << signature << '\n'
      << "# A game of VURN as it was played: vurn --replay FILE plays it back.\n"
      << "version " << r.version << '\n'
      << "seed " << (r.seed ? std::to_string(*r.seed) : std::string("clock")) << '\n'
      << "clock " << r.clock << '\n'
      << "pace " << exact(r.passMs) << '\n'
      << "log " << hex(r.log) << '\n';
}

std::string recordedMomentLine(const char* word, const RecordedKey& k) {
  return std::string(word) + ' ' + std::to_string(k.wait) + ' ' + std::to_string(k.step) + ' ' + exact(k.ms);
}

// The cast to unsigned char keeps characters above 127 from being written as negative numbers
// where char is signed.
std::string recordedKeyLine(const RecordedKey& k) {
  return recordedMomentLine("key", k) + ' ' + std::to_string(static_cast<unsigned char>(k.key.ch)) + ' ' +
         std::to_string(k.key.scan);
}

// Header lines may come in any order after the signature, and a repeated one replaces the earlier
// value. Keys are kept in file order. Only the signature and the clock line are required; other
// missing lines leave the defaults of Recording.
Recording readRecording(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ConsoleError("cannot read the recording \"" + path + "\"");
  Recording r;
  std::string text;
  int number = 0;
  bool signed_ = false;
  while (std::getline(file, text)) {
    ++number;
    // The file is opened in binary mode, so lines ending in CR LF still carry the CR, which would
    // spoil the comparison with the signature.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    LineReader line(path, number);
    if (!signed_) {
      if (text != signature) line.fail("not a VURN recording");
      signed_ = true;
      continue;
    }
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    std::string word, value;
    fields >> word;
    if (word == "key") {
      r.keys.push_back(line.key(fields));
    } else if (word == "closed" || word == "ended") {
      // These lines carry no key, so two zeros stand in for CHAR and SCAN and the key parser can
      // be used: "closed 5 120 3300" is read as "5 120 3300 0 0".
      std::istringstream withKey(text.substr(word.size()) + " 0 0");
      (word == "closed" ? r.closedAt : r.endedAt) = line.key(withKey);
    } else if (word == "version") {
      fields >> r.version;
    } else if (word == "seed") {
      fields >> value;
      if (value != "clock") r.seed = line.number<int>(value);
    } else if (word == "clock") {
      // Taken from the text after "clock " (six characters) because the value has a blank inside,
      // where the stream would stop.
      r.clock = text.size() > 6 ? text.substr(6) : "";
      if (r.clock.size() != 19) line.fail("the clock needs \"MM-DD-YYYY HH:MM:SS\"");
    } else if (word == "pace") {
      fields >> value;
      r.passMs = line.number<double>(value);
    } else if (word == "log") {
      fields >> value;
      r.log = line.bytes(value);
    } else {
      line.fail("unknown line \"" + word + "\"");
    }
  }
  if (!signed_) throw ConsoleError("recording \"" + path + "\" is empty");
  if (r.clock.empty()) throw ConsoleError("recording \"" + path + "\" has no clock line");
  return r;
}

}  // namespace vurn
