// Plays a headless game with seeded random keys, trapped keys pressed often at the moments
// between a question and its answer, and now and then a torpedo attack of its own; checks
// after every simulation step what must always hold. Installed as the headless front end's
// wait hook.
#pragma once

#include <array>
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
  std::uint64_t gamesStarted = 0;  // games begun: runs of the program and games played again
  std::uint64_t gamesLost = 0;     // play-again questions answered
  std::uint64_t fullLogGames = 0;  // games begun with records 1..85 of the log all sunk
  std::uint64_t sinkings = 0;    // ships seen to leave the water
  std::uint64_t attacks = 0;     // the soak's own attacks that fired a torpedo
  std::uint64_t missionsCounted = 0;  // rises of the missions count in the log
  std::uint64_t logFullQuestions = 0;  // the full log's review question asked
  std::uint64_t logFullTrapped = 0;    // ... with a trapped key pressed before it was done
  std::uint64_t radioOrders = 0;       // orders begun in the radio room
  std::uint64_t radioOrdersTrapped = 0;  // ... with a trapped key pressed while they ran
  std::map<std::string, std::uint64_t> screenVisits;  // entries into each screen
};

// Thrown from a wait when a rule is broken or the game stops moving. Not a std::exception,
// so nothing in the game can take it for one of its own errors.
struct SoakFailure {
  std::string what;
};

// Thrown from a wait once the soak has run all its steps.
struct SoakDone {};

// Marks records 1..85 of the captain's log at `path` sunk, the rest of the file as it was:
// the next ship sunk asks the full log's question.
void fillLog(const std::string& path);

// Where the ships were at a moment, and how many steps the game had run.
struct ShipPositions {
  decltype(ShipTable::shipX) x{};
  decltype(ShipTable::shipY) y{};
  std::uint64_t steps = 0;
};

class SoakDriver {
 public:
  SoakDriver(Game& game, HeadlessFrontend& frontend, std::string logPath, std::uint32_t seed,
             std::uint64_t lastStep, SoakFigures& figures);

  // Hooks the driver to the front end and sets up the first game's log; before the game runs.
  void attach();
  void onWait();
  // The keys pressed last, oldest first, and the screen each went to, for a report.
  std::string recentKeys() const;

 private:
  // A torpedo attack of the soak's own, a few keys a stage.
  enum class Attack { none, trim, chart, password, coordinates, leaveChart, aim };

  void beginGame();
  void watchSeams();
  void checkStep();
  bool atSeam() const;
  void pressRandomKey();
  void press(KeyEvent key);
  void type(const std::string& text);
  void maybeAttack();
  void attackStage();
  bool pickTarget();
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
  std::array<bool, 9> wasSunk_{};       // each ship sunk at the last check
  std::deque<std::string> recent_;
  std::deque<KeyEvent> typing_;         // keys to type, one a wait

  // The seams: the radio room's orders and the full log's question.
  bool inOrders_ = false;       // the radio room is typing orders
  bool ordersPending_ = false;  // missionDone was set to 0 and the orders' ships not loaded yet
  ShipPositions shipsBefore_;   // the ships at the last wait of the typing
  bool ordersTrapped_ = false;
  bool inLogFull_ = false;      // reviewMode seen 1: the full log's question or review
  bool logFullTrapped_ = false;
  // The missions count: what the log held at the last check, and the completions seen since.
  int missionsInLog_ = 0;
  int completions_ = 0;
  float missionDoneSeen_ = 0;
  bool convoyCompleted_ = false;  // the convoy of the ships loaded last has been completed
  std::uint64_t contactAllowedAt_ = UINT64_MAX;  // the step a contact was last seen made in

  Attack attack_ = Attack::none;
  int target_ = 0;
  std::uint64_t attackFrom_ = 0;   // the step the attack, or its aim, began at
  std::uint64_t orderedAt_ = UINT64_MAX;  // the step of the attack's last order
  bool fired_ = false;                    // F8 pressed, its torpedo not yet seen running
};

}  // namespace vurn
