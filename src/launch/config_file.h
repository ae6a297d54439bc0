// The player's configuration file: the window, the sound, the pace, the files and the chart's
// password, read at start-up before the command line, which overrides it.
#pragma once

#include <string>

#include "launch/options.h"

namespace vurn {

// $XDG_CONFIG_HOME/vurn/vurn.conf, else ~/.config/vurn/vurn.conf (empty when neither is known).
std::string configPath();

// Sets the options the file at `path` names; a missing file sets none. Throws ConsoleError
// naming the file, the line and the fault for an unknown key or a bad value.
void readConfigFile(const std::string& path, VurnOptions& options);

}  // namespace vurn
