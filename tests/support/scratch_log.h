// A captain's log of the test's own, so that tests never write the player's or each other's.
#pragma once

#include <string>

namespace vurn {

// The path "FOLDER/LOG1-Suite.Test" for the running test, with the folder made and any
// log left there by an earlier run removed: the game creates it empty when it first opens
// it. With `from` given, the log starts as a copy of that file instead.
std::string scratchLog(const std::string& folder, const std::string& from = "");

}  // namespace vurn
