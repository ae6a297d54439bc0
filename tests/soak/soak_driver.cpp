// The soak's hand on the keyboard and its eye on the state.
#include "soak_driver.h"

#include <array>
#include <sstream>
#include <utility>

#include "invariants.h"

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

// The game must move within this much game time: a step, or another screen.
constexpr double kPatienceMs = 30 * 60 * 1000;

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

}  // namespace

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
  if (game_.steps != stepsSeen_) {
    figures_.steps += game_.steps - stepsSeen_;
    stepsSeen_ = game_.steps;
    movedAtMs_ = now;
    checkStep();
    if (figures_.steps >= lastStep_) throw SoakDone{};
  }
  if (now - movedAtMs_ > kPatienceMs) {
    std::ostringstream speed;
    speed << game_.state.settings.runSpeed;
    fail("no step and no new screen for thirty minutes of game time (run speed " + speed.str() + ")");
  }
  // At the play-again question "Y" goes on with a new game; any other key would end it.
  if (game_.screen == ScreenId::playAgain && frontend_.waiting()) {
    frontend_.pressKey({'Y', 0});
    remember("Y");
    return;
  }
  // Keys come now and then while the game runs, and soon when it waits for one.
  const unsigned odds = frontend_.waiting() ? 3 : 6;
  if (random_() % odds == 0) pressKey();
}

// On the menu at most two digits a line and no D or E (which write an exponent, as in "7E5"):
// a typed run speed stays under 100 (ten seconds of game time a step), where a large one
// would make a step last for days and the soak stand still.
void SoakDriver::pressKey() {
  const bool onMenu = game_.screen == ScreenId::menu;
  if (!onMenu) menuDigits_ = 0;
  const auto isDigit = [](const KeyEvent& k) { return k.ch >= '0' && k.ch <= '9'; };
  const auto allowed = [&](const KeyEvent& k) {
    if (!onMenu) return true;
    if (isDigit(k)) return menuDigits_ < 2;
    return k.ch != 'D' && k.ch != 'E';
  };
  KeyEvent key = kKeys[random_() % kKeys.size()];
  while (!allowed(key)) key = kKeys[random_() % kKeys.size()];
  if (onMenu && isDigit(key)) ++menuDigits_;
  if (key.ch == 13) menuDigits_ = 0;
  frontend_.pressKey(key);
  ++figures_.keys;
  remember(keyName(key));
}

void SoakDriver::checkStep() {
  std::string fault = brokenStateRule(game_.state);
  const ShipTable& ships = game_.state.shipTable;
  for (int k = 2; fault.empty() && k <= 8; ++k) {
    const bool sunkNow = ships.shipX[k] == 0 && ships.shipY[k] == -2000;
    if (sunkNow && sunk_.insert(k).second) ++figures_.sinkings;
    if (!sunkNow && sunk_.count(k) != 0) fault = "sunk ship " + std::to_string(k) + " came back to the water";
  }
  if (fault.empty()) fault = brokenLogRule(logPath_);
  if (!fault.empty()) fail(fault);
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
