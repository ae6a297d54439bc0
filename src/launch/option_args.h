// Reading a program's command line one option at a time, as both programs do.
#pragma once

#include <charconv>
#include <string>
#include <vector>

#include "console/console.h"

namespace vurn {

class Args {
 public:
  explicit Args(const std::vector<std::string>& args) : args_(args) {}
  bool more() const { return at_ < args_.size(); }
  const std::string& next() { return args_[at_++]; }
  const std::string& value(const std::string& option) {
    if (!more()) throw ConsoleError("option " + option + " needs a value");
    return next();
  }
  int number(const std::string& option, int low, int high) {
    const std::string& text = value(option);
    int n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc{} || end != text.data() + text.size() || n < low || n > high) {
      throw ConsoleError("option " + option + " needs a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + text + "\"");
    }
    return n;
  }

 private:
  const std::vector<std::string>& args_;
  std::size_t at_ = 0;
};

// Reads an option both programs take alike: the window's (scale, integer scaling, full
// screen, volume, mute) and a headless run's script and sound log. False when `option` is
// none of them, so each program goes on with its own.
template <typename Options>
bool readSharedOption(Args& args, const std::string& option, Options& o) {
  if (option == "--scale") o.scale = args.number(option, 1, 16);
  else if (option == "--integer-scale") o.integerScale = true;
  else if (option == "--fullscreen") o.fullscreen = true;
  else if (option == "--volume") o.volume = args.number(option, 0, 100);
  else if (option == "--mute") o.mute = true;
  else if (option == "--script") o.script = args.value(option);
  else if (option == "--sound-log") o.soundLog = args.value(option);
  else return false;
  return true;
}

// "MM-DD-YYYY HH:MM:SS", the form the console's clock starts from.
inline void checkClock(const std::string& clock) {
  const bool shaped = clock.size() == 19 && clock[2] == '-' && clock[5] == '-' && clock[10] == ' ' &&
                      clock[13] == ':' && clock[16] == ':';
  if (!shaped) throw ConsoleError("option --clock needs \"MM-DD-YYYY HH:MM:SS\", not \"" + clock + "\"");
}

}  // namespace vurn
