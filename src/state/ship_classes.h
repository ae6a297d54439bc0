// The ship table's slots, the classes of the ships in it and what each class is to the
// periscope, the torpedoes and the captain's log. The state keeps classes as floats
// (shipType), so a class is compared as a float, as the game compares it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace vurn {

// The slots of the ship table (shipX[k] and the rest).
struct ShipSlot {
  enum Index : int {
    island = 1,           // the island of the quadrant the boat is in
    tender = 2,           // the subtender
    firstConvoyShip = 3,  // the mission's ships are firstConvoyShip..lastShip
    lastShip = 8,
  };
};

// How many ships a convoy mission asks to sink: those from firstConvoyShip to the orders'
// last convoy ship (none below 3).
inline int convoyShipCount(float convoyLastShip) {
  return std::max(0, static_cast<int>(std::lround(convoyLastShip)) - ShipSlot::firstConvoyShip + 1);
}

// The legs of a ship's route (route[ship][leg]) are 1..lastLeg.
inline constexpr int lastLeg = 7;

// A ship's class, as the course files give it and shipType holds it. Class 2 has no
// silhouette file: a ship of class 2 is never seen in the periscope.
enum class ShipClass : int {
  island = 1,
  unlogged = 3,  // a ship the captain's log never records
  freighter = 4,
  oilTanker = 5,
  transport = 6,
  patrolCraft = 7,
  destroyer = 8,
};

// The class's number as shipType holds it.
constexpr float classNumber(ShipClass c) { return static_cast<float>(c); }

constexpr bool isClass(float shipType, ShipClass c) { return shipType == classNumber(c); }

// The classes above the transport are the escorts: they hunt the boat and attack it.
constexpr bool isEscortClass(float shipType) { return shipType > classNumber(ShipClass::transport); }

inline float squareRoot(float distance) { return std::sqrt(distance); }
inline float powerOf067(float distance) { return std::pow(distance, 0.67f); }

// How far off the picture of a ship shrinks: numerator / shrink(|range - nearRange|) - less.
struct ScaleLaw {
  float numerator, nearRange;
  float (*shrink)(float);
  float less;
};

// What a class is to the game.
struct ClassFacts {
  ShipClass shipClass;
  // A torpedo hits within keelReach x COS(a - course)^6 + beamReach of the ship's centre.
  float keelReach, beamReach;
  ScaleLaw scale;    // the ship in the periscope; the island has a law of its own
  float burstScale;  // the hit's water column is drawn from the scale times this
  // The log's records where a sinking's search begins: from firstRecord, recordCount of
  // them; 0 records for a class the log does not list.
  int firstRecord, recordCount;
  const char* name;  // in plain words, as the game's events tell it
};

inline constexpr ScaleLaw generalScale{145, 15, squareRoot, 3.8f};
inline constexpr ScaleLaw smallScale{260, 6, powerOf067, 2};

// Every class that has a silhouette file, in the order the files are read.
inline constexpr std::array<ClassFacts, 7> shipClasses{{
    {ShipClass::island, 18, 9.9f, generalScale, 1, 0, 0, "island"},
    {ShipClass::unlogged, 18, 9.9f, generalScale, 1, 0, 0, "coaster"},
    {ShipClass::freighter, 18, 9.9f, generalScale, 1, 1, 20, "freighter"},
    {ShipClass::oilTanker, 18, 9.9f, generalScale, 1, 26, 8, "oil tanker"},
    {ShipClass::transport, 18, 9.9f, generalScale, 1, 36, 8, "transport"},
    {ShipClass::patrolCraft, 14, 9.24f, smallScale, 2, 46, 16, "patrol craft"},
    {ShipClass::destroyer, 18, 9.9f, generalScale, 1, 66, 19, "destroyer"},
}};

// A shipType that is no class of the table is a ship like any other, never logged.
inline constexpr ClassFacts otherClass{ShipClass{0}, 18, 9.9f, generalScale, 1, 0, 0, "ship"};

constexpr const ClassFacts& classFacts(float shipType) {
  for (const ClassFacts& facts : shipClasses) {
    if (isClass(shipType, facts.shipClass)) return facts;
  }
  return otherClass;
}

// No torpedo hits a ship farther off than this from its centre.
inline constexpr float widestHitZone = otherClass.keelReach + otherClass.beamReach;

}  // namespace vurn
