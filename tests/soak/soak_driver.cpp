// The soak's hand on the keyboard and its eye on the state.
#include "soak_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "invariants.h"
#include "sim/outcomes.h"
#include "sim/torpedoes.h"

namespace vurn {

namespace {

// Every command key of the control room, the function and cursor keys, the keys the screens
// and menus answer to, digits and line editing for the questions. Not "Y": it is the
// answer that ends the program at the exit question and the cover screen.
constexpr std::array<KeyEvent, 48> kKeys = {{
    {'D', 0}, {'E', 0}, {'F', 0}, {'P', 0}, {'A', 0}, {'S', 0}, {'T', 0}, {'R', 0},
    {'C', 0}, {'L', 0}, {'M', 0}, {'Q', 0}, {'5', 0}, {'Z', 0}, {'N', 0}, {'X', 0},
    {'K', 0}, {'W', 0}, {'I', 0}, {27, 0},  {9, 0},   {13, 0},  {8, 0},   {' ', 0},
    {',', 0}, {'0', 0}, {'1', 0}, {'2', 0}, {'3', 0}, {'4', 0}, {'6', 0}, {'7', 0},
    {'8', 0}, {'9', 0},
    {0, 59},  {0, 60},  {0, 61},  {0, 62},  {0, 63},  {0, 64},  {0, 65},  {0, 66},
    {0, 67},  {0, 68},  {0, 72},  {0, 75},  {0, 77},  {0, 80},
}};
constexpr std::size_t kFirstTrapped = 34;  // F1..F10 and the cursor keys: the trapped keys
constexpr KeyEvent kF6{0, 64};
constexpr KeyEvent kF8{0, 66};
constexpr KeyEvent kF9{0, 67};
constexpr KeyEvent kDown{0, 80};

// The game must move within this much game time: a step, or another screen.
constexpr double kPatienceMs = 30 * 60 * 1000;

// Every second game begins with the captain's log full.
constexpr std::uint64_t kFullLogEvery = 2;

// The soak's attacks: one begins on about one step in this many in the control room.
constexpr unsigned kAttackOdds = 150;
constexpr std::uint64_t kAttackSteps = 400;  // an attack not fired by then is given up
constexpr std::uint64_t kAimSteps = 30;      // steps the aim waits for the ship to cross
constexpr float kAttackDepth = 48;           // below 45 feet a hit is not seen, so no
                                             // explosion is near enough to take the boat
constexpr int kRadioRoom = 1;                // compartments.damage[1]
constexpr int kTorpedoRoom = 2;

bool isTrapped(const KeyEvent& key) { return key.ch == 0; }

std::string keyName(const KeyEvent& key) {
  if (key.ch == 0) {
    if (key.scan >= 59 && key.scan <= 68) return "F" + std::to_string(key.scan - 58);
    switch (key.scan) {
      case 72: return "UP";
      case 75: return "LEFT";
      case 77: return "RIGHT";
      case 80: return "DOWN";
    }
    return "scan " + std::to_string(key.scan);
  }
  switch (key.ch) {
    case 27: return "ESC";
    case 9: return "TAB";
    case 13: return "ENTER";
    case 8: return "BACKSPACE";
    case ' ': return "SPACE";
  }
  return std::string(1, key.ch);
}

bool afloat(const ShipTable& ships, int k) { return ships.shipY[k] > -900; }

// Every ship on leg 0 at its goal: as a course file leaves them, before any step. Ships that
// show it before new orders never moved since their own, and loading them again would
// change nothing.
bool freshlyLoaded(const ShipTable& ships) {
  for (int k = 2; k <= 8; ++k) {
    if (ships.shipLeg[k] != 0 || ships.shipGoalX[k] != ships.shipX[k] || ships.shipGoalY[k] != ships.shipY[k]) {
      return false;
    }
  }
  return true;
}

// Whether one step took every ship afloat from `before` on by its speed along its course,
// as the step's last move does: the same ships, not others loaded meanwhile. Ships loaded
// from a course file lie elsewhere unless they never moved since their own loading.
bool movedOnOneStep(const ShipPositions& before, const ShipTable& ships) {
  for (int k = 2; k <= 8; ++k) {
    if (ships.shipX[k] == 0 && ships.shipY[k] == -2000) continue;  // sunk in the step
    const float x = before.x[k] + ships.shipSpeed[k] * std::cos(ships.shipCourse[k]);
    const float y = before.y[k] + ships.shipSpeed[k] * std::sin(ships.shipCourse[k]);
    if (x != ships.shipX[k] || y != ships.shipY[k]) return false;
  }
  return true;
}

// Whether a torpedo fired now along the boat's heading meets ship k, the ship keeping its
// course and speed: three sub-steps of the torpedo, then the ship's move, step by step.
bool torpedoWouldHit(const GameState& state, int k) {
  const ShipTable& ships = state.shipTable;
  const float heading = state.ownBoat.heading;
  float tx = state.ownBoat.boatX, ty = state.ownBoat.boatY;
  float sx = ships.shipX[k], sy = ships.shipY[k];
  for (float run = 0; run <= torpedoReach;) {
    for (int sub = 0; sub < 3; ++sub, run += torpedoSpeed) {
      tx += torpedoSpeed * std::cos(heading);
      ty += torpedoSpeed * std::sin(heading);
      if (insideHitZone(tx - sx, ty - sy, ships.shipCourse[k], ships.shipType[k])) return true;
    }
    sx += ships.shipSpeed[k] * std::cos(ships.shipCourse[k]);
    sy += ships.shipSpeed[k] * std::sin(ships.shipCourse[k]);
  }
  return false;
}

}  // namespace

void fillLog(const std::string& path) {
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (bytes.size() < 85 * 32) bytes.resize(85 * 32, '\0');
  for (int record = 1; record <= 85; ++record) {
    bytes[(record - 1) * 32] = 1;
    bytes[(record - 1) * 32 + 1] = 0;
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

SoakDriver::SoakDriver(Game& game, HeadlessFrontend& frontend, std::string logPath, std::uint32_t seed,
                       std::uint64_t lastStep, SoakFigures& figures)
    : game_(game),
      frontend_(frontend),
      logPath_(std::move(logPath)),
      random_(seed),
      lastStep_(lastStep),
      figures_(figures) {}

void SoakDriver::attach() {
  frontend_.onWait = [this] { onWait(); };
  beginGame();
}

// Before a game: every second one starts with the log full. The missions count in the log
// is where the checks of the count begin.
void SoakDriver::beginGame() {
  if (figures_.gamesStarted++ % kFullLogEvery == 0) {
    fillLog(logPath_);
    ++figures_.fullLogGames;
  }
  const std::string fault = brokenLogRule(logPath_, missionsInLog_);
  if (!fault.empty()) fail(fault);
  completions_ = 0;
  missionDoneSeen_ = 0;
  ordersPending_ = false;
  attack_ = Attack::none;
  typing_.clear();
}

void SoakDriver::onWait() {
  const double now = frontend_.nowMs();
  if (!screenSeen_ || game_.screen != screen_) {
    if (game_.screen == ScreenId::radioRoom) sunk_.clear();  // new orders, new ships
    screen_ = game_.screen;
    screenSeen_ = true;
    ++figures_.screenVisits[screenName(screen_)];
    movedAtMs_ = now;
  }
  watchSeams();
  if (game_.steps != stepsSeen_) {
    figures_.steps += game_.steps - stepsSeen_;
    stepsSeen_ = game_.steps;
    movedAtMs_ = now;
    checkStep();
    if (figures_.steps >= lastStep_) throw SoakDone{};
    if (attack_ == Attack::none) maybeAttack();
  }
  if (now - movedAtMs_ > kPatienceMs) {
    std::ostringstream speed;
    speed << game_.state.settings.runSpeed;
    fail("no step and no new screen for thirty minutes of game time (run speed " + speed.str() + ")");
  }
  // At the play-again question "Y" goes on with a new game; any other key would end it.
  if (game_.screen == ScreenId::playAgain && frontend_.waiting()) {
    ++figures_.gamesLost;
    beginGame();
    press({'Y', 0});
    return;
  }
  if (!typing_.empty()) {
    press(typing_.front());
    typing_.pop_front();
    return;
  }
  if (attack_ != Attack::none) {
    attackStage();
    return;
  }
  // Keys come now and then while the game runs, and soon when it waits for one.
  const unsigned odds = frontend_.waiting() ? 3 : 6;
  if (random_() % odds == 0) pressRandomKey();
}

// What the checks after a step need to know of the moments between steps: the radio room's
// orders under way, the full log's question, the missions completed.
void SoakDriver::watchSeams() {
  const GameState& state = game_.state;
  // The orders: the radio room sets missionDone to 0, types them on the text screen and
  // loads their ships. The ships before are kept at every wait of the typing; once it is
  // over, the ships show whether they were loaded.
  const bool ordersRun = game_.screen == ScreenId::radioRoom && game_.console.screen().isText();
  if (ordersRun && !inOrders_) {
    ++figures_.radioOrders;
    ordersTrapped_ = false;
  }
  inOrders_ = ordersRun;
  const bool loaded = freshlyLoaded(state.shipTable);
  if (ordersRun && !frontend_.waiting() && state.mission.missionDone == 0) {
    ordersPending_ = !loaded;
    shipsBefore_ = {state.shipTable.shipX, state.shipTable.shipY, game_.steps};
  }
  if (ordersPending_ && (!ordersRun || frontend_.waiting())) {
    // Not loaded: no step since the typing (undecided yet), or one step that moved every
    // ship afloat on from where it was.
    const bool oneStepOn = game_.steps == shipsBefore_.steps + 1 && movedOnOneStep(shipsBefore_, state.shipTable);
    if (loaded || !(game_.steps == shipsBefore_.steps || oneStepOn)) ordersPending_ = false;
    if (!ordersPending_) convoyCompleted_ = false;
  }

  const bool reviewing = state.logState.reviewMode != 0;
  if (reviewing && !inLogFull_) {
    ++figures_.logFullQuestions;
    logFullTrapped_ = false;
  }
  inLogFull_ = reviewing;

  // A completion: a contact made in a step (its message pauses with the state as the check
  // found it), or missionDone going from 0 to 1 when the convoy of the ships loaded last is
  // all sunk: once for each loading of ships.
  if (loaded) convoyCompleted_ = false;
  if (missionDoneSeen_ == 0 && state.mission.missionDone != 0 && !convoyCompleted_) {
    convoyCompleted_ = true;
    ++completions_;
  }
  missionDoneSeen_ = state.mission.missionDone;
  if (contactMade(state) && contactAllowedAt_ != game_.steps) {
    contactAllowedAt_ = game_.steps;
    ++completions_;
  }
}

void SoakDriver::checkStep() {
  const GameState& state = game_.state;
  std::string fault = brokenStateRule(state);
  const ShipTable& ships = state.shipTable;
  for (int k = 2; fault.empty() && k <= 8; ++k) {
    const bool sunkNow = ships.shipX[k] == 0 && ships.shipY[k] == -2000;
    if (sunkNow && !wasSunk_[k]) {
      ++figures_.sinkings;
      sunk_.insert(k);
    }
    if (!sunkNow && sunk_.count(k) != 0) fault = "sunk ship " + std::to_string(k) + " came back to the water";
    wasSunk_[k] = sunkNow;
  }
  // The full log's review runs from its question to the clearing inside one step.
  if (fault.empty() && state.logState.reviewMode != 0) {
    fault = "reviewMode is 1 after a step: the full log's question was left before the log was cleared";
  }
  // missionDone 0 stands for the orders last received, whose ships the radio room loads.
  if (fault.empty() && ordersPending_) {
    fault = "a step ran with missionDone 0 and the ships of the mission before: the radio room set "
            "missionDone to 0 and was left before loading its orders' ships";
  }
  int missions = 0;
  if (fault.empty()) fault = brokenLogRule(logPath_, missions);
  // The count rises only with a completed mission, one a completion; it falls only to 0,
  // when the menu or a lost boat clears the log (and completions may follow).
  if (fault.empty() && missions != missionsInLog_) {
    const bool cleared = missions < missionsInLog_;
    const int rise = cleared ? missions : missions - missionsInLog_;
    if (rise > completions_) {
      fault = "the missions count went from " + std::to_string(missionsInLog_) + " to " +
              std::to_string(missions) + (cleared ? " (cleared)" : "") + " with " +
              std::to_string(completions_) + " missions completed (a convoy counts once for the ships loaded)";
    }
    figures_.missionsCounted += static_cast<std::uint64_t>(std::max(rise, 0));
  }
  if (!fault.empty()) fail(fault);
  missionsInLog_ = missions;
  completions_ = 0;
}

// The trapped keys' moments: every prompt, the radio room, the log and the menu, and the
// full log's question. There half the keys are trapped ones, a third of them F6.
bool SoakDriver::atSeam() const {
  switch (game_.screen) {
    case ScreenId::radioRoom:
    case ScreenId::log:
    case ScreenId::menu:
    case ScreenId::cover:
    case ScreenId::exitQuestion:
      return true;
    default:
      return frontend_.waiting() || game_.state.logState.reviewMode != 0;
  }
}

// On the menu at most two digits a line and no D or E (which write an exponent, as in "7E5"):
// a typed run speed stays under 100 (ten seconds of game time a step), where a large one
// would make a step last for days and the soak stand still.
void SoakDriver::pressRandomKey() {
  const bool onMenu = game_.screen == ScreenId::menu;
  if (!onMenu) menuDigits_ = 0;
  const auto isDigit = [](const KeyEvent& k) { return k.ch >= '0' && k.ch <= '9'; };
  const auto allowed = [&](const KeyEvent& k) {
    if (!onMenu) return true;
    if (isDigit(k)) return menuDigits_ < 2;
    return k.ch != 'D' && k.ch != 'E';
  };
  // At the full log's question "Y" asks for the review (and is nowhere near the exit).
  const bool logQuestion = game_.state.logState.reviewMode != 0 && frontend_.waiting() &&
                           game_.screen != ScreenId::exitQuestion && game_.screen != ScreenId::cover;
  KeyEvent key;
  if (atSeam() && random_() % 2 == 0) {
    key = random_() % 3 == 0 ? kF6 : kKeys[kFirstTrapped + random_() % (kKeys.size() - kFirstTrapped)];
  } else if (logQuestion && random_() % 8 == 0) {
    key = {'Y', 0};
  } else {
    do {
      key = kKeys[random_() % kKeys.size()];
    } while (!allowed(key));
  }
  if (onMenu && isDigit(key)) ++menuDigits_;
  if (key.ch == 13) menuDigits_ = 0;
  press(key);
}

void SoakDriver::press(KeyEvent key) {
  if (isTrapped(key)) {
    if (inOrders_ && !frontend_.waiting() && !ordersTrapped_) {
      ordersTrapped_ = true;
      ++figures_.radioOrdersTrapped;
    }
    if (inLogFull_ && !logFullTrapped_) {
      logFullTrapped_ = true;
      ++figures_.logFullTrapped;
    }
  }
  frontend_.pressKey(key);
  ++figures_.keys;
  remember(keyName(key));
}

// Now and then a trapped key among the typed ones, as a hurried hand would.
void SoakDriver::type(const std::string& text) {
  const std::size_t trapAt = random_() % 4 == 0 ? random_() % text.size() : text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == trapAt) typing_.push_back(kKeys[kFirstTrapped + random_() % (kKeys.size() - kFirstTrapped)]);
    typing_.push_back({text[i], 0});
  }
}

// The soak's own attacks, so that ships are sunk often enough to fill the log and finish
// convoys: dive below periscope depth, stop, open the doors, move the boat close to a ship
// with the chart's hidden relocation, and fire when the torpedo's track meets the ship.
void SoakDriver::maybeAttack() {
  const GameState& state = game_.state;
  if (game_.screen != ScreenId::controlRoom || random_() % kAttackOdds != 0) return;
  if (state.armament.torpedoes <= 0 || state.compartments.damage[kTorpedoRoom] > 0) return;
  if (!pickTarget()) return;
  attack_ = Attack::trim;
  attackFrom_ = stepsSeen_;
  orderedAt_ = UINT64_MAX;
  fired_ = false;
}

// A ship afloat inside the area, where the boat can be put beside it.
bool SoakDriver::pickTarget() {
  const ShipTable& ships = game_.state.shipTable;
  std::vector<int> targets;
  for (int k = 3; k <= 8; ++k) {
    if (afloat(ships, k) && ships.shipX[k] > 200 && ships.shipX[k] < 24800 && ships.shipY[k] > 200 &&
        ships.shipY[k] < 19800) {
      targets.push_back(k);
    }
  }
  if (targets.empty()) return false;
  target_ = targets[random_() % targets.size()];
  return true;
}

void SoakDriver::attackStage() {
  const GameState& state = game_.state;
  const OwnBoat& boat = state.ownBoat;
  const bool waiting = frontend_.waiting();
  if (stepsSeen_ - attackFrom_ > kAttackSteps || !afloat(state.shipTable, target_)) {
    attack_ = Attack::none;
    return;
  }
  switch (attack_) {
    case Attack::none:
      return;
    case Attack::trim: {
      if (game_.screen != ScreenId::controlRoom || waiting) {
        attack_ = Attack::none;
        return;
      }
      if (orderedAt_ == stepsSeen_) return;  // one order a step, each once the last has taken
      KeyEvent order{0, 0};
      if (state.armament.doorsOpen == 0) {
        order = {'T', 0};
      } else if (state.propulsion.orderedSpeed != 0) {
        order = kF9;
      } else if (boat.depth < kAttackDepth && boat.diveRate != 1) {
        order = kDown;
      } else if (boat.depth >= kAttackDepth && boat.diveRate != 0) {
        order = {'5', 0};  // hold the depth
      } else if (boat.speed == 0 && boat.depth >= kAttackDepth && state.mission.alertTimer == 0) {
        order = {'C', 0};
        attack_ = Attack::chart;
      }
      if (order.ch == 0 && order.scan == 0) return;
      orderedAt_ = stepsSeen_;
      press(order);
      return;
    }
    case Attack::chart:
      if (game_.screen == ScreenId::chart && !waiting) {
        press({'Z', 0});
        attack_ = Attack::password;
      } else if (game_.screen != ScreenId::controlRoom && game_.screen != ScreenId::chart) {
        attack_ = Attack::none;
      }
      return;
    case Attack::password:
      if (game_.screen != ScreenId::chart) {
        attack_ = Attack::none;
      } else if (waiting) {
        type(state.chartPassword + "\r");
        attack_ = Attack::coordinates;
      }
      return;
    case Attack::coordinates: {
      // The ship two steps on, the boat 34 units short of it on the boat's heading.
      if (game_.screen != ScreenId::chart || !waiting) {
        attack_ = game_.screen == ScreenId::chart ? Attack::leaveChart : Attack::none;
        return;
      }
      const ShipTable& ships = state.shipTable;
      const float x = ships.shipX[target_] + 2 * ships.shipSpeed[target_] * std::cos(ships.shipCourse[target_]) -
                      2 * torpedoSpeed * std::cos(boat.heading);
      const float y = ships.shipY[target_] + 2 * ships.shipSpeed[target_] * std::sin(ships.shipCourse[target_]) -
                      2 * torpedoSpeed * std::sin(boat.heading);
      type(std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y)) + "\r");
      attack_ = Attack::leaveChart;
      return;
    }
    case Attack::leaveChart:
      if (game_.screen == ScreenId::chart && !waiting) {
        press({' ', 0});
        attack_ = Attack::aim;
        attackFrom_ = stepsSeen_;
      } else if (game_.screen != ScreenId::chart) {
        attack_ = Attack::none;
      }
      return;
    case Attack::aim:
      if (fired_ && torpedoesRunning(state)) {
        ++figures_.attacks;
        attack_ = Attack::none;
      } else if (stepsSeen_ - attackFrom_ > kAimSteps || waiting ||
                 (game_.screen != ScreenId::controlRoom && game_.screen != ScreenId::chart)) {
        attack_ = Attack::none;
      } else if (fired_ && orderedAt_ == stepsSeen_) {
        // F8 acts in the pass to come
      } else if (game_.screen == ScreenId::controlRoom && !torpedoesRunning(state) &&
                 torpedoWouldHit(state, target_)) {
        press(kF8);
        fired_ = true;
        orderedAt_ = stepsSeen_;
      } else {
        fired_ = false;
      }
      return;
  }
}

void SoakDriver::remember(const std::string& key) {
  recent_.push_back(key + " on " + screenName(game_.screen) + " at step " + std::to_string(figures_.steps));
  if (recent_.size() > 24) recent_.pop_front();
}

std::string SoakDriver::recentKeys() const {
  std::string text;
  for (const std::string& line : recent_) text += "  " + line + "\n";
  return text;
}

void SoakDriver::fail(const std::string& fault) const {
  throw SoakFailure{"after step " + std::to_string(figures_.steps) + " on " + screenName(game_.screen) +
                    ": " + fault + "\nlast keys:\n" + recentKeys()};
}

}  // namespace vurn
