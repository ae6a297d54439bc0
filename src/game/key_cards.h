// The key card of each screen (F11 in the window): the keys that screen answers to.
#pragma once

#include "console/window_aids.h"
#include "state/screens.h"

namespace vurn {

KeyCard keyCard(ScreenId screen);

}  // namespace vurn
