// The radio room: the damaged room's report, the choice of the mission, the orders on the
// teleprinter, the course file and the prompt.
#include "controlroom/radio_room.h"

#include <cctype>
#include <filesystem>
#include <string>

#include "console/numbers.h"
#include "state/compartments.h"
#include "world/mission_data.h"
#include "pictures/teleprinter.h"
#include "state/kept_whole.h"
#include "state/ship_classes.h"

namespace vurn {

namespace {

constexpr double damageReportTurns = 10000;
constexpr double typeAheadTurns = 2000;  // the extra pause of the menu's hidden item 8

// The leading number of typed text, as VAL reads it: 0 when it does not begin with one.
float leadingNumber(const std::string& text) {
  std::size_t at = text.find_first_not_of(' ');
  float value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    value = value * 10 + static_cast<float>(text[at] - '0');
  }
  return value;
}

bool ordersDelivered(const Console& console, const std::string& code) {
  return std::filesystem::is_regular_file(console.filePath("ORD  " + code)) &&
         std::filesystem::is_regular_file(console.filePath("COUR  " + code));
}

void reportDamage(Console& console) {
  console.boxFill(0, 0, 319, 65, 0);
  console.printLine(4, 14, "RADIO ROOM");
  console.print("        REPORTS HEAVY DAMAGE");
  console.endLine();
  console.endLine();
  console.print("     NO MESSAGES MAY BE RECEIVED");
  console.endLine();
  console.pauseTurns(damageReportTurns);
}

void waitForKey(Console& console) {
  for (int i = 0; i < 5; ++i) console.endLine();  // the paper moves on
  console.locate(23, 7);
  console.print("(Press any key to continue)");
  console.waitKey();
}

void typeOrders(Game& game, const std::string& ordersCode) {
  Console& console = game.console;
  const Settings& settings = game.state.settings;
  SequentialFile orders = console.openInput("ORD  " + ordersCode);
  startTeleprinter(console);
  TeleprinterRules rules;
  rules.printing = settings.difficulty < unprintedOrdersDifficulty;
  rules.pauseTurns = settings.runSpeed * 100;
  rules.soundOn = &settings.soundOn;
  typeMessage(console, orders, rules);
}

// The orders' kind in a few words: a contact at an island, a convoy to sink, or both.
std::string missionKind(const Mission& mission) {
  const int convoyShips = convoyShipCount(mission.convoyLastShip);
  // A convoy's orders name quadrant 1 for the contact: no contact is asked for there.
  const bool contact = mission.contactQuadrant > 1;
  if (contact && convoyShips > 0) return "contact and convoy";
  if (contact) return "contact in quadrant " + std::to_string(cint(mission.contactQuadrant));
  if (convoyShips > 0) return "convoy of " + counted(convoyShips, "ship");
  return "patrol";
}

void putInForce(Game& game, const std::string& ordersCode) {
  KeptWhole whole(game);
  loadCourse(game, ordersCode);
  report(game, EventKind::orders, "mission " + ordersCode + ": " + missionKind(game.state.mission));
}

}  // namespace

std::string chooseOrdersCode(Game& game) {
  Console& console = game.console;
  // Keys typed right after "M", or during the pause before this.
  std::string typed = console.inkey();
  typed += console.inkey();
  const float v = leadingNumber(typed);
  if (v > 21) {
    const std::string code = std::to_string(cint(v));
    // A number whose orders were never delivered would stop the game and lose the patrol:
    // it counts as no number typed.
    if (ordersDelivered(console, code)) return code;
  }
  return std::to_string(cint(floorOf(console.rnd() * randomMissions)) + 1);
}

void radioRoom(Game& game) {
  Console& console = game.console;
  const Settings& settings = game.state.settings;
  console.sound(37, 0);
  if (game.state.compartments.damage[Compartment::radioRoom] > 0) {
    reportDamage(console);
    return;
  }
  console.cls();
  console.colorGraphics(8, 1);
  console.pauseTurns(1 + typeAheadTurns * settings.hiddenItem8);
  const std::string ordersCode = chooseOrdersCode(game);
  // From here the visit ends with the new mission in force, however it is left.
  game.state.mission.missionDone = 0;
  try {
    typeOrders(game, ordersCode);
  } catch (const LeaveFor&) {
    putInForce(game, ordersCode);
    throw;
  }
  putInForce(game, ordersCode);
  waitForKey(console);
  console.cls();
  console.screenMode(ScreenMode::Graphics320);
  console.colorGraphics(8, 1);
}

}  // namespace vurn
