// What each screen's keys do, in words for a player new to the boat.
#include "game/key_cards.h"

namespace vurn {

namespace {

// The orders the function and cursor keys give on every screen that leaves them on.
const KeyCardLine speedKeys{"F1 F3 F5 F7", "AHEAD 10 8 6 3 KNOTS"};
const KeyCardLine onDiesel{"", "(TWICE THAT ON DIESEL)"};
const KeyCardLine stopKeys{"F9 / F10", "STOP / ASTERN"};
const KeyCardLine turnKeys{"LEFT RIGHT", "TURN TO PORT / STARBOARD"};
const KeyCardLine diveKeys{"UP / DOWN", "RISE / DIVE"};
const KeyCardLine holdKey{"5", "AMIDSHIPS, HOLD DEPTH"};
// The keys the dispatcher opens screens with.
const KeyCardLine radarKey{"F6", "RADAR"};
const KeyCardLine reportKey{"R", "DAMAGE REPORT"};
const KeyCardLine chartKeys{"C / Q", "CHART / QUADRANT MAP"};
const KeyCardLine logKeys{"L / M", "CAPTAIN'S LOG / RADIO"};
const KeyCardLine menuKey{"TAB", "GAME-CONTROL MENU"};
const KeyCardLine exitKey{"ESC", "LEAVE THE GAME"};
const KeyCardLine otherKeys{"ANY OTHER", "BACK TO THE CONTROL ROOM"};

KeyCard controlRoom() {
  return {"CONTROL ROOM",
          {{"D / E", "DIESEL / ELECTRIC"}, speedKeys, onDiesel, stopKeys, turnKeys, diveKeys, holdKey,
           {"F2 / F4", "RAISE / LOWER PERISCOPE"}, {"F P A S", "SCOPE AHEAD PORT AFT STBD"},
           {"T / F8", "TORPEDO DOORS / FIRE"}, radarKey, reportKey, chartKeys, logKeys, menuKey, exitKey,
           {"F11 / PAUSE", "THIS CARD / PAUSE"}}};
}

KeyCard radar() {
  return {"RADAR",
          {{"R", "CLEAR THE SCOPE"}, holdKey, speedKeys, onDiesel, stopKeys, turnKeys, diveKeys, chartKeys,
           logKeys, menuKey, exitKey, otherKeys}};
}

// The damage report, the chart and the quadrant map: the orders keep working, the
// dispatcher's keys open the next screen.
KeyCard view(const char* title) {
  return {title,
          {holdKey, speedKeys, onDiesel, stopKeys, turnKeys, diveKeys, radarKey, reportKey, chartKeys, logKeys,
           menuKey, exitKey, otherKeys}};
}

}  // namespace

KeyCard keyCard(ScreenId screen) {
  switch (screen) {
    case ScreenId::controlRoom: return controlRoom();
    case ScreenId::radar: return radar();
    case ScreenId::damageReport: return view("DAMAGE REPORT");
    case ScreenId::chart: return view("CHART");
    case ScreenId::quadrantMap: return view("QUADRANT MAP");
    case ScreenId::log:
      return {"CAPTAIN'S LOG", {reportKey, chartKeys, logKeys, menuKey, exitKey, otherKeys}};
    case ScreenId::radioRoom:
      return {"RADIO ROOM", {{"ANY KEY", "STOPS THE ORDERS"}, {"THEN ANY KEY", "TO THE CONTROL ROOM"}}};
    case ScreenId::menu:
      return {"GAME CONTROL",
              {{"1 TO 7", "THEN RETURN: CHANGE IT"}, {"RETURN", "BACK TO THE CONTROL ROOM"}}};
    case ScreenId::exitQuestion:
      return {"LEAVE THE GAME?",
              {{"Y", "LEAVE THE GAME"}, {"S", "THE SPREADSHEET"}, {"TAB", "GAME-CONTROL MENU"},
               {"ANY OTHER", "BACK TO THE GAME"}}};
    case ScreenId::cover: return {"SPREADSHEET", {{"Y", "LEAVE THE GAME"}, otherKeys}};
    case ScreenId::loss: return {"BOAT LOST", {{"", "THE PLAY-AGAIN QUESTION FOLLOWS"}}};
    case ScreenId::playAgain: return {"PLAY AGAIN?", {{"Y", "A NEW PATROL"}, {"ANY OTHER", "LEAVE THE GAME"}}};
  }
  return {};
}

}  // namespace vurn
