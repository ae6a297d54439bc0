// The screens' names as a state dump writes them.
#include "state/screens.h"

namespace vurn {

// Maps each screen to a fixed string literal, so the caller gets a pointer that stays valid and
// must not be freed.
const char* screenName(ScreenId screen) {
  switch (screen) {
    case ScreenId::radioRoom: return "radioRoom";
    case ScreenId::controlRoom: return "controlRoom";
    case ScreenId::radar: return "radar";
    case ScreenId::damageReport: return "damageReport";
    case ScreenId::chart: return "chart";
    case ScreenId::quadrantMap: return "quadrantMap";
    case ScreenId::log: return "log";
    case ScreenId::menu: return "menu";
    case ScreenId::exitQuestion: return "exitQuestion";
    case ScreenId::cover: return "cover";
    case ScreenId::loss: return "loss";
    case ScreenId::playAgain: return "playAgain";
  }
  // Reached only by a value outside the enumerators; without a default case, compilers can warn
  // when a new screen lacks a name.
  return "unknown";
}

}  // namespace vurn
