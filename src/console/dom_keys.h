// The browser's keys as the console's keyboard: a keydown's `code` (the key's place) and
// `key` (what it types), under the rules every real keyboard follows (host_keys.h).
#pragma once

#include <optional>
#include <string_view>

#include "console/frontend.h"

namespace vurn {

// The console's key for a keydown, nothing for a key the console has no use for (Shift
// alone, F11, a dead key). The pad's digits go by their place, as with Num Lock on.
std::optional<KeyEvent> domKey(std::string_view code, std::string_view key, bool shift);

}  // namespace vurn
