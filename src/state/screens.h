// The screens of the game and the one way of moving between them: a screen (or a key
// trap such as F6) leaves for the next screen by throwing LeaveFor; the screen loop at
// the top catches it and runs that screen. The interrupted work is dropped.
#pragma once

namespace vurn {

enum class ScreenId {
  radioRoom,
  controlRoom,
  radar,
  damageReport,
  chart,
  quadrantMap,
  log,
  menu,
  exitQuestion,
  cover,
  loss,
  playAgain,
};

// The screens a screen or a trap may leave for, each with an entry of its own in the screen
// table; the control room is the screen loop's own. The radio room, the exit question and
// the loss are shown in the course of another screen and are never left for.
inline constexpr ScreenId screensLeftFor[] = {
    ScreenId::radar,       ScreenId::damageReport, ScreenId::chart, ScreenId::quadrantMap,
    ScreenId::log,         ScreenId::menu,         ScreenId::cover, ScreenId::playAgain,
};

// The name of a screen as the state dump writes it ("controlRoom", ...).
const char* screenName(ScreenId screen);

struct LeaveFor {
  ScreenId screen;
};

// Leaves for `screen`; never returns.
[[noreturn]] inline void leaveFor(ScreenId screen) { throw LeaveFor{screen}; }

}  // namespace vurn
