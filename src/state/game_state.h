// The game's one set of records: every number the game knows, single precision as the
// game keeps them, grouped as the records are. A new game clears it whole.
#pragma once

#include <array>
#include <string>

#include "console/sprite.h"

namespace vurn {

// The word the chart's hidden relocation asks for, as the game is shipped.
inline constexpr const char* shippedChartPassword = "KWIM";

// A table indexed from 1 as the game numbers it; index 0 exists and is unused.
template <int N>
using Table = std::array<float, N + 1>;

struct OwnBoat {
  float boatX = 0, boatY = 0;  // position, units; x 1..24999 east, y 1..19999 north
  float heading = 0;           // radians counter-clockwise from east, 0..6.28
  float rudder = 0;            // -0.005 starboard, 0, +0.005 port
  float turnRate = 0;          // heading change per step = speed x rudder
  float speed = 0;             // knots = units per step; negative astern
  float depth = 0;             // feet, 0 surfaced
  float diveRate = 0;          // -1 rising, 0 holding, +1 diving
  float periscope = 0;         // 1 raised, -1 lowered
  float oxygen = 0;            // air reserve; the boat is lost below 110
};

// The fuel gauge shows the fuel divided by this: a full load of 36040 shows 400.
inline constexpr float fuelPerGaugeUnit = 90;

struct Propulsion {
  float engineMode = 0;    // 0 stopped, 1 electric, 2 diesel
  float orderedSpeed = 0;  // knots
  float fuel = 0;          // 0..36040, shown as fuel / 90
  float battery = 0;       // 0..1000
};

struct Armament {
  float torpedoes = 0;  // aboard, 0..24
  float doorsOpen = 0;  // 1 while the torpedo doors are open
  float lastTube = 0;   // tube 1..4 fired last
  // One running torpedo per tube 1..4; torpSpeed 0 means none is running.
  Table<4> torpX{}, torpY{}, torpSpeed{}, torpCourse{}, torpRun{}, torpHit{};
};

struct Compartments {
  // 1 = damaged: radio room, torpedo room, battery room, fuel tanks, engine room,
  // periscopes, control room, conning tower.
  Table<8> damage{};
};

struct ShipTable {
  // Entry 1 the island of the quadrant, 2 the subtender, 3..8 the mission's ships.
  Table<8> shipX{}, shipY{}, shipType{}, shipLeg{}, shipGoalX{}, shipGoalY{};
  Table<8> shipCourse{}, shipSpeed{}, shipRange{}, shipBearing{}, shipRelBearing{};
  Table<8> shipAspect{}, shipScreenX{}, shipScale{};
  Table<8> sightList{};  // entry numbers of the ships in sight this step
  float sightCount = 0;
  std::array<float, 9> sceneSum{};  // running signature of the periscope picture, 0..8
  // The survey's bearing of the last object in sight from the trained periscope, radians;
  // kept from one step to the next, as objects out of range reuse it.
  float scopeOffBearing = 0;
};

struct MissionTables {
  // route[ship][leg][part]: part 1 x, 2 y, 3 speed; ships 0..8, legs 0..8.
  std::array<std::array<std::array<float, 4>, 9>, 9> route{};
  // silhouette[type][aspect]: macro strings; type 2 has none. Strings start empty without
  // braces (which clang 14 cannot compile on a nested array of strings).
  std::array<std::array<std::string, 16>, 9> silhouette;
  // quadrantTable[q][c]: island centre x, y, half-axes x, y, outline number, outline scale.
  std::array<std::array<float, 7>, 21> quadrantTable{};
  std::array<std::string, 4> islandShape{};  // outlines drawn on the quadrant map
};

struct Mission {
  float contactQuadrant = 0;   // 1..20; 1 once the contact has been made
  float contactTimeOfDay = 0;  // 1 day, 0 night
  float convoyLastShip = 0;    // sink ships 3..this; below 3 no convoy mission
  float missionDone = 0;
  float alertTimer = 0;        // 0 unaware, else steps since a ship last noticed the boat
  float quadrant = 0;          // 1..20
  float quadX = 0, quadY = 0;  // position inside the quadrant
  float islandRadiusX = 0, islandRadiusY = 0, islandOutline = 0, islandOutlineScale = 0;
  float lastAlarmSecond = 0, lastPingSecond = 0;
};

struct Settings {
  float difficulty = 0;    // 0..9
  float runSpeed = 0;      // each step waits runSpeed x 1000 empty loop turns
  float mapBackground = 0;
  float timeOfDay = 0;     // 1 day, 0 night; also the sky's colour number
  float pcJunior = 0;
  float soundOn = 0;       // every tone's duration is multiplied by it
  float hiddenItem8 = 0;
};

struct ScreenState {
  float inView = 0;      // 0 while the control room is shown
  float horizonRow = 0;  // pixel row of the horizon in the view window
  float sceneStamp = 0;  // sceneSum(8) at the last redraw of the view
  float scopeBearing = 0, scopeSide = 0;
  float fovLow1 = 0, fovHigh1 = 0, fovLow2 = 0, fovHigh2 = 0;
  float depthNeedleX = 0, depthNeedleY = 0, speedNeedleX = 0, speedNeedleY = 0;
  float headingNeedleX = 0, headingNeedleY = 0;
  float fuelLampBlink = 0, batteryLampBlink = 0;
  float needleTick = 0;
  float damageCount = 0;
  float sweepAngle = 0, sweepEndX = 0, sweepEndY = 0;
  std::string key;  // "" none, one character, or "\0" + scan code
};

struct LogState {
  float reviewMode = 0;      // 1 while the full log is offered for review
  std::string reviewAnswer;  // the answer typed to the review question
};

struct SpriteSet {
  Sprite oxygenArrow, scopeArrowF, scopeArrowS, scopeArrowA, scopeArrowP;
  Sprite lampOn, lampOff, tubeSprite, dieselSprite, offSprite, elecSprite;
  Sprite reticleBar, reticleMast;
  std::array<Sprite, 10> digitSprite;
};

struct GameState {
  OwnBoat ownBoat;
  Propulsion propulsion;
  Armament armament;
  Compartments compartments;
  ShipTable shipTable;
  MissionTables tables;
  Mission mission;
  Settings settings;
  ScreenState screenState;
  LogState logState;
  SpriteSet sprites;

  // The word the chart's hidden relocation asks for: a setting of the program, kept
  // across new games.
  std::string chartPassword = shippedChartPassword;

  // Clears every number and string for a new game; the program setting stays.
  void clear();
};

}  // namespace vurn
