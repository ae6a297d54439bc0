// Plays a headless game with seeded random keys, checking after every simulation step what
// must always hold. Installed as the headless front end's wait hook.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>

#include "console/headless.h"
#include "state/game.h"

namespace vurn {

// What a soak has done so far, over all its games.
struct SoakFigures {
  std::uint64_t steps = 0;       // simulation steps checked
  std::uint64_t keys = 0;        // keys pressed
  std::uint64_t games = 0;       // runs of the program
  std::uint64_t programEnds = 0; // runs the program ended on its own
  std::uint64_t sinkings = 0;    // ships seen to leave the water
  std::map<std::string, std::uint64_t> screenVisits;  // entries into each screen
};

// Thrown from a wait when a rule is broken or the game stops moving. Not a std::exception,
// so nothing in the game can take it for one of its own errors.
struct SoakFailure {
  std::string what;
};

// Thrown from a wait once the soak has run all its steps.
struct SoakDone {};

class SoakDriver {
 public:
  SoakDriver(Game& game, HeadlessFrontend& frontend, std::string logPath, std::uint32_t seed,
             std::uint64_t lastStep, SoakFigures& figures);

  void attach();
  void onWait();
  // The keys pressed last, oldest first, and the screen each went to, for a report.
  std::string recentKeys() const;

 private:
  void checkStep();
  void pressKey();
  void remember(const std::string& key);
  [[noreturn]] void fail(const std::string& fault) const;

  Game& game_;
  HeadlessFrontend& frontend_;
  std::string logPath_;
  std::mt19937 random_;
  int menuDigits_ = 0;  // digits typed on the menu's current line
  std::uint64_t lastStep_;
  SoakFigures& figures_;
  std::uint64_t stepsSeen_ = 0;
  ScreenId screen_ = ScreenId::radioRoom;
  bool screenSeen_ = false;
  double movedAtMs_ = 0;                // when a step last ran or the screen last changed
  std::set<int> sunk_;                  // ships seen sunk since the orders came
  std::deque<std::string> recent_;
};

}  // namespace vurn
