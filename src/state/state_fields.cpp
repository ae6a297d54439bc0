// The table of the game state's fields by name.
#include "state/state_fields.h"

#include <charconv>

#include "console/console.h"
#include "state/game_state.h"

namespace vurn {

namespace {

using NumberAt = float& (*)(GameState&, const int*);
using TextAt = std::string& (*)(GameState&, const int*);
using SpriteAt = Sprite& (*)(GameState&, const int*);

// Builds an entry whose kind and accessor agree: only the pointer matching the kind is set and the
// other two stay null, so a caller must look at kind before calling one. Empty sizes mean a single
// value that takes no index.
StateField number(std::string_view name, std::vector<int> sizes, NumberAt at) {
  StateField f{name, FieldKind::number, std::move(sizes)};
  f.number = at;
  return f;
}

// The name is held as a view, not a copy, so it must outlive the table; the string literals passed
// below do.
StateField text(std::string_view name, std::vector<int> sizes, TextAt at) {
  StateField f{name, FieldKind::text, std::move(sizes)};
  f.text = at;
  return f;
}

StateField sprite(std::string_view name, std::vector<int> sizes, SpriteAt at) {
  StateField f{name, FieldKind::sprite, std::move(sizes)};
  f.sprite = at;
  return f;
}

}  // namespace

// One number, a table of n entries, a table of tables.
#define VURN_NUM(record, field) \
  number(#field, {}, [](GameState& s, const int*) -> float& { return s.record.field; })
// The member's own name becomes the lookup name, so renaming a member also renames it for scripts
// and dumps. n has to match the array's length: parseFieldRef checks indices against n, while at()
// throws a different exception if the array is shorter.
#define VURN_NUM1(record, field, n) \
  number(#field, {n}, [](GameState& s, const int* i) -> float& { return s.record.field.at(i[0]); })
#define VURN_SPRITE(field) \
  sprite(#field, {}, [](GameState& s, const int*) -> Sprite& { return s.sprites.field; })

// The table is built on the first call and kept until the program ends. It is const and never
// resized, so the StateField pointers that parseFieldRef hands out stay valid. The accessors are
// lambdas without captures, which is what lets them convert to plain function pointers; they reach
// the state only through their argument.
const std::vector<StateField>& stateFields() {
  static const std::vector<StateField> fields = {
      VURN_NUM(ownBoat, boatX), VURN_NUM(ownBoat, boatY), VURN_NUM(ownBoat, heading),
      VURN_NUM(ownBoat, rudder), VURN_NUM(ownBoat, turnRate), VURN_NUM(ownBoat, speed),
      VURN_NUM(ownBoat, depth), VURN_NUM(ownBoat, diveRate), VURN_NUM(ownBoat, periscope),
      VURN_NUM(ownBoat, oxygen),
      VURN_NUM(propulsion, engineMode), VURN_NUM(propulsion, orderedSpeed),
      VURN_NUM(propulsion, fuel), VURN_NUM(propulsion, battery),
      VURN_NUM(armament, torpedoes), VURN_NUM(armament, doorsOpen), VURN_NUM(armament, lastTube),
      VURN_NUM1(armament, torpX, 5), VURN_NUM1(armament, torpY, 5),
      VURN_NUM1(armament, torpSpeed, 5), VURN_NUM1(armament, torpCourse, 5),
      VURN_NUM1(armament, torpRun, 5), VURN_NUM1(armament, torpHit, 5),
      VURN_NUM1(compartments, damage, 9),
      VURN_NUM1(shipTable, shipX, 9), VURN_NUM1(shipTable, shipY, 9),
      VURN_NUM1(shipTable, shipType, 9), VURN_NUM1(shipTable, shipLeg, 9),
      VURN_NUM1(shipTable, shipGoalX, 9), VURN_NUM1(shipTable, shipGoalY, 9),
      VURN_NUM1(shipTable, shipCourse, 9), VURN_NUM1(shipTable, shipSpeed, 9),
      VURN_NUM1(shipTable, shipRange, 9), VURN_NUM1(shipTable, shipBearing, 9),
      VURN_NUM1(shipTable, shipRelBearing, 9), VURN_NUM1(shipTable, shipAspect, 9),
      VURN_NUM1(shipTable, shipScreenX, 9), VURN_NUM1(shipTable, shipScale, 9),
      VURN_NUM1(shipTable, sightList, 9), VURN_NUM(shipTable, sightCount),
      VURN_NUM1(shipTable, sceneSum, 9),
      number("route", {9, 9, 4},
             [](GameState& s, const int* i) -> float& { return s.tables.route.at(i[0]).at(i[1]).at(i[2]); }),
      text("silhouette", {9, 16},
           [](GameState& s, const int* i) -> std::string& { return s.tables.silhouette.at(i[0]).at(i[1]); }),
      number("quadrantTable", {21, 7},
             [](GameState& s, const int* i) -> float& { return s.tables.quadrantTable.at(i[0]).at(i[1]); }),
      text("islandShape", {4},
           [](GameState& s, const int* i) -> std::string& { return s.tables.islandShape.at(i[0]); }),
      VURN_NUM(mission, contactQuadrant), VURN_NUM(mission, contactTimeOfDay),
      VURN_NUM(mission, convoyLastShip), VURN_NUM(mission, missionDone),
      VURN_NUM(mission, alertTimer), VURN_NUM(mission, quadrant), VURN_NUM(mission, quadX),
      VURN_NUM(mission, quadY), VURN_NUM(mission, islandRadiusX), VURN_NUM(mission, islandRadiusY),
      VURN_NUM(mission, islandOutline), VURN_NUM(mission, islandOutlineScale),
      VURN_NUM(mission, lastAlarmSecond), VURN_NUM(mission, lastPingSecond),
      VURN_NUM(settings, difficulty), VURN_NUM(settings, runSpeed),
      VURN_NUM(settings, mapBackground), VURN_NUM(settings, timeOfDay),
      VURN_NUM(settings, pcJunior), VURN_NUM(settings, soundOn), VURN_NUM(settings, hiddenItem8),
      // The chart's password is left out on purpose: a secret is never written to a dump.
      VURN_NUM(screenState, inView), VURN_NUM(screenState, horizonRow),
      VURN_NUM(screenState, sceneStamp), VURN_NUM(screenState, scopeBearing),
      VURN_NUM(screenState, scopeSide), VURN_NUM(screenState, fovLow1),
      VURN_NUM(screenState, fovHigh1), VURN_NUM(screenState, fovLow2),
      VURN_NUM(screenState, fovHigh2), VURN_NUM(screenState, depthNeedleX),
      VURN_NUM(screenState, depthNeedleY), VURN_NUM(screenState, speedNeedleX),
      VURN_NUM(screenState, speedNeedleY), VURN_NUM(screenState, headingNeedleX),
      VURN_NUM(screenState, headingNeedleY), VURN_NUM(screenState, fuelLampBlink),
      VURN_NUM(screenState, batteryLampBlink), VURN_NUM(screenState, needleTick),
      VURN_NUM(screenState, damageCount), VURN_NUM(screenState, sweepAngle),
      VURN_NUM(screenState, sweepEndX), VURN_NUM(screenState, sweepEndY),
      text("key", {}, [](GameState& s, const int*) -> std::string& { return s.screenState.key; }),
      VURN_NUM(logState, reviewMode),
      text("reviewAnswer", {}, [](GameState& s, const int*) -> std::string& { return s.logState.reviewAnswer; }),
      VURN_SPRITE(oxygenArrow), VURN_SPRITE(scopeArrowF), VURN_SPRITE(scopeArrowS),
      VURN_SPRITE(scopeArrowA), VURN_SPRITE(scopeArrowP), VURN_SPRITE(lampOn),
      VURN_SPRITE(lampOff), VURN_SPRITE(tubeSprite), VURN_SPRITE(dieselSprite),
      VURN_SPRITE(offSprite), VURN_SPRITE(elecSprite), VURN_SPRITE(reticleBar),
      VURN_SPRITE(reticleMast),
      sprite("digitSprite", {10},
             [](GameState& s, const int* i) -> Sprite& { return s.sprites.digitSprite.at(i[0]); }),
  };
  return fields;
}

#undef VURN_NUM
#undef VURN_NUM1
#undef VURN_SPRITE

namespace {

// Quotes the whole reference before the fault, as in: field "damage[9]": index 9 is outside 0..8.
// It never returns, so the checks that call it need no else branch.
[[noreturn]] void badRef(std::string_view text, const std::string& fault) {
  throw ConsoleError("field \"" + std::string(text) + "\": " + fault);
}

// "[12]" at `at`; moves past it.
int readIndex(std::string_view text, std::size_t& at) {
  // The caller has made sure that text[at] is '['. In "damage[6]" at is 6 and close is 8, so the
  // digits are the one character at 7, and at moves on to 9, the end of the text.
  const std::size_t close = text.find(']', at);
  if (close == std::string_view::npos) badRef(text, "an index without ']'");
  const std::string_view digits = text.substr(at + 1, close - at - 1);
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Both tests are needed: from_chars reports an error for "[]" or a number too large for int, but
  // for "[6x]" it succeeds and merely stops at the x. A minus sign is accepted here, so "[-1]"
  // gets through and is refused by the range check in parseFieldRef.
  if (error != std::errc{} || end != digits.data() + digits.size()) {
    badRef(text, "the index \"" + std::string(digits) + "\" is not a whole number");
  }
  at = close + 1;
  return value;
}

}  // namespace

// Splits the text into name and indices, then checks them against the table entry, so that a
// returned reference can be used without further checks. It keeps no view of the text, only a
// pointer into the static table and the parsed numbers.
FieldRef parseFieldRef(std::string_view text) {
  // Without a bracket this is npos: substr then takes the whole text as the name, and the index
  // loop below does not run because npos is not less than the size.
  const std::size_t bracket = text.find('[');
  const std::string_view name = text.substr(0, bracket);
  FieldRef ref;
  for (const auto& field : stateFields()) {
    // Names must match in full, including case. The scan goes on after a match, so if two entries
    // shared a name the later one would win.
    if (field.name == name) ref.field = &field;
  }
  if (!ref.field) badRef(text, "no such field");
  // Keeps text and sprite entries out, since fieldValue calls the number accessor, which is null
  // for them.
  if (ref.field->kind != FieldKind::number) badRef(text, "not a numeric field");
  // Each pass reads one bracketed index and moves at beyond its ']', so "route[3][2][1]" gives 3,
  // 2, 1, and anything else between or after the brackets is refused.
  for (std::size_t at = bracket; at < text.size();) {
    if (text[at] != '[') badRef(text, "unexpected text after an index");
    ref.index.push_back(readIndex(text, at));
  }
  const auto& sizes = ref.field->sizes;
  // The counts must agree before the range loop, which reads ref.index at every position of sizes.
  // Thus "damage" alone and "route[3]" are both refused.
  if (ref.index.size() != sizes.size()) {
    const std::size_t n = sizes.size();
    badRef(text, "takes " + std::to_string(n) + (n == 1 ? " index" : " indices") + ", not " +
                     std::to_string(ref.index.size()));
  }
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    // Sizes count index 0, so damage with size 9 accepts 0 to 8.
    if (ref.index[k] < 0 || ref.index[k] >= sizes[k]) {
      badRef(text, "index " + std::to_string(ref.index[k]) + " is outside 0.." +
                       std::to_string(sizes[k] - 1));
    }
  }
  return ref;
}

// Expects a reference from parseFieldRef: neither the field pointer nor the indices are checked
// again here. The result refers to the number inside the state itself, so assigning to it changes
// the game, and it must not outlive the state.
float& fieldValue(GameState& state, const FieldRef& ref) {
  // For a single value the index list is empty and data() may be null; those accessors ignore the
  // argument.
  return ref.field->number(state, ref.index.data());
}

}  // namespace vurn
