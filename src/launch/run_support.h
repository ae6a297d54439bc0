// What both programs' runs need around the console: the script file, the sound log, and the
// machine's clock.
#pragma once

#include <string>

namespace vurn {

class Console;

// The whole script file; ConsoleError naming it when it cannot be read.
std::string readScript(const std::string& path);
// ConsoleError naming the file when it cannot be written.
void writeSoundLog(const std::string& path, const std::string& log);
// The machine's date and time of day, "MM-DD-YYYY HH:MM:SS".
std::string machineClock();
// The machine's date and time of day start the console's clock.
void setClockFromTheMachine(Console& console);

}  // namespace vurn
