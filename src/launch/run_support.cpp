// Reading scripts, writing sound logs and reading the machine's clock.
#include "launch/run_support.h"

#include <ctime>
#include <fstream>
#include <sstream>

#include "console/console.h"

namespace vurn {

std::string readScript(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ConsoleError("cannot read the script \"" + path + "\"");
  std::ostringstream text;
  // An empty file sets the fail bit on this string stream because nothing was inserted, but str()
  // still returns "", so an empty script is read as empty text.
  text << file.rdbuf();
  return text.str();
}

void writeSoundLog(const std::string& path, const std::string& log) {
  std::ofstream file(path, std::ios::binary);
  file << log;
  if (!file) throw ConsoleError("cannot write the sound log \"" + path + "\"");
}

std::string machineClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The reentrant form fills our own struct, not a buffer shared with other callers.
  localtime_r(&now, &local);
  char clock[32];
  std::strftime(clock, sizeof clock, "%m-%d-%Y %H:%M:%S", &local);
  return clock;
}

void setClockFromTheMachine(Console& console) {
  const std::string clock = machineClock();
  // The date is characters 0 to 9 and the time starts at 11, skipping the blank at 10.
  console.setClock(clock.substr(0, 10), clock.substr(11));
}

}  // namespace vurn
