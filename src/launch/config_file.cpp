// Reading the configuration file, one "key = value" a line, "#" starting a comment.
#include "launch/config_file.h"

#include <charconv>
#include <cstdlib>
#include <fstream>

#include "console/console.h"

namespace vurn {

namespace {

// The carriage return counts as a blank, so a file with CRLF line ends reads the same as one with
// LF. Once a first character is found, a last one exists too, and the length in the return cannot
// go wrong.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// One line of the file, for its values and its faults.
class ConfigLine {
 public:
  // The path is held by reference, not copied, so a ConfigLine must not outlive the string it was
  // given. readConfigFile keeps to this by making one as a temporary for each line.
  ConfigLine(const std::string& path, int number, std::string key, std::string value)
      : path_(path), number_(number), key_(std::move(key)), value_(std::move(value)) {}

  [[noreturn]] void fail(const std::string& fault) const {
    throw ConsoleError(path_ + ", line " + std::to_string(number_) + ": " + fault);
  }
  [[noreturn]] void bad(const std::string& wanted) const {
    fail(key_ + " needs " + wanted + ", not \"" + value_ + "\"");
  }
  int number(int low, int high) const {
    int n = 0;
    // from_chars stops at the first character that does not fit, so the end must be compared as
    // well: "12x" would otherwise pass as 12. It skips no blanks and takes no plus sign, so "+5"
    // is refused, as is an empty value.
    auto [end, error] = std::from_chars(value_.data(), value_.data() + value_.size(), n);
    if (error != std::errc{} || end != value_.data() + value_.size() || n < low || n > high) {
      bad("a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return n;
  }
  bool yesNo() const {
    if (value_ == "yes" || value_ == "true" || value_ == "on" || value_ == "1") return true;
    if (value_ == "no" || value_ == "false" || value_ == "off" || value_ == "0") return false;
    // bad() always throws, so no return has to follow it.
    bad("yes or no");
  }
  const std::string& text() const {
    // A key with nothing after its "=" is an error here and does not stand for the built-in
    // default.
    if (value_.empty()) bad("a value");
    return value_;
  }
  const std::string& key() const { return key_; }

 private:
  const std::string& path_;
  int number_;
  std::string key_;
  std::string value_;
};

// Lines are applied as they are read, so when a key appears twice the later line wins.
void apply(const ConfigLine& line, VurnOptions& o) {
  const std::string& key = line.key();
  if (key == "pace") o.passMs = line.number(minPaceMs, maxPaceMs);
  else if (key == "scale") o.scale = line.number(1, 16);
  else if (key == "integer-scale") o.integerScale = line.yesNo();
  else if (key == "fullscreen") o.fullscreen = line.yesNo();
  else if (key == "volume") o.volume = line.number(0, 100);
  else if (key == "mute") o.mute = line.yesNo();
  else if (key == "aids") o.aids = line.yesNo();
  else if (key == "data") o.dataFolder = line.text();
  else if (key == "log") o.logFile = line.text();
  else if (key == "chart-password") o.chartPassword = line.text();
  else line.fail("unknown key \"" + key + "\"");
}

}  // namespace

std::string configPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over as if unset, because its meaning would change with
  // the folder the program is started from.
  if (config != nullptr && *config == '/') return std::string(config) + "/vurn/vurn.conf";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::string(home) + "/.config/vurn/vurn.conf";
  return "";
}

void readConfigFile(const std::string& path, VurnOptions& options) {
  if (path.empty()) return;
  std::ifstream file(path);
  if (!file) return;  // no file: every setting as built in
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    text = trimmed(text);
    // The "#" counts only as the first character after trimming. Further along it belongs to the
    // value, so a folder or password may contain one.
    if (text.empty() || text[0] == '#') continue;
    // Only the first "=" divides the line: "data = a=b" gives the key "data" and the value "a=b".
    const auto equals = text.find('=');
    if (equals == std::string::npos) {
      // The key and value are left empty because fail() uses only the path and the line number.
      ConfigLine(path, number, "", "").fail("expected \"key = value\", not \"" + text + "\"");
    }
    apply(ConfigLine(path, number, trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1))), options);
  }
}

}  // namespace vurn
