// The survey the step makes of the ship table: ranges, bearings, what is in sight, where
// each object stands in the periscope, the scene signature and collisions.
#include "sim/ship_survey.h"

#include <cmath>

#include "console/numbers.h"
#include "state/compartments.h"
#include "state/game.h"
#include "state/ship_classes.h"
#include "sim/angles.h"
#include "sim/outcomes.h"

namespace vurn {

namespace {

constexpr float scaleCap = 250;

// Puts object k on the sight list and renews its bearings and aspect, and the bearing
// from the trained periscope that places it on the screen.
void sight(GameState& state, int k, float dx, float dy) {
  auto& ships = state.shipTable;
  ships.sightCount = ships.sightCount + 1;
  ships.sightList[cint(ships.sightCount)] = static_cast<float>(k);
  ships.shipBearing[k] = trueBearing(dx, dy);
  ships.shipRelBearing[k] = addTurnsWhileNegative(ships.shipBearing[k] - state.ownBoat.heading);
  ships.scopeOffBearing =
      addTurnsWhileNegative(ships.shipRelBearing[k] - state.screenState.scopeBearing);
  ships.shipAspect[k] = aspectIndex(ships.shipBearing[k], ships.shipCourse[k]);
}

// The scale and screen column of object k. quirk: an object beyond sight takes
// its column from the periscope bearing of the last object in sight, in this step or an
// earlier one.
void placeInScope(GameState& state, int k) {
  auto& ships = state.shipTable;
  ships.shipScale[k] = periscopeScale(state, k);
  ships.shipScreenX[k] = periscopeColumn(state, ships.shipScale[k], ships.shipAspect[k], ships.scopeOffBearing);
  // quirk: the column is placed with the scale as the law gave it, and only then
  // is the scale capped.
  if (ships.shipScale[k] > scaleCap) ships.shipScale[k] = scaleCap;
}

void addToSignature(GameState& state, int k) {
  auto& ships = state.shipTable;
  ships.sceneSum[k] = ships.sceneSum[k - 1] + ships.shipScreenX[k] + ships.shipScale[k] +
                      ships.shipAspect[k] + ships.shipRange[k] + state.screenState.horizonRow;
}

void checkCollision(Game& game, int k) {
  GameState& state = game.state;
  if (!(state.shipTable.shipRange[k] <= collisionRange)) return;
  if (state.ownBoat.depth < rammedAbove) lossSequence(game, LossCause::collision);
  if (state.ownBoat.depth < periscopeSafeDepth && state.ownBoat.periscope == 1) {
    float& periscopes = state.compartments.damage[Compartment::periscopes];
    // Told once: the collision goes on every step the ship lies this close.
    if (periscopes == 0) report(game, EventKind::damaged, "periscopes, in a collision");
    periscopes = 1;
  }
}

void surveyObject(Game& game, int k) {
  GameState& state = game.state;
  auto& ships = state.shipTable;
  const float dx = ships.shipX[k] - state.ownBoat.boatX;
  const float dy = ships.shipY[k] - state.ownBoat.boatY;
  ships.shipRange[k] = std::sqrt(dx * dx + dy * dy);
  if (ships.shipRange[k] > islandSightRange) {
    placeInScope(state, k);
  } else if (!(k > ShipSlot::island && ships.shipRange[k] > shipSightRange)) {
    sight(state, k, dx, dy);
    placeInScope(state, k);
  }
  addToSignature(state, k);
  checkCollision(game, k);
}

}  // namespace

float periscopeColumn(const GameState& state, float scale, float aspect, float offBearing) {
  const float broadside = std::fabs(std::sin(aspect * 0.393f)) * 1.5f + 0.5f;
  const float offset = scale * broadside * state.screenState.scopeSide + 227;
  return 160 - std::sin(offBearing) * offset;
}

float aspectIndex(float bearing, float course) {
  int aspect = cint((bearing - course) * 2.55f);
  while (aspect < 0) aspect += 16;
  while (aspect > 15) aspect -= 16;
  return static_cast<float>(aspect);
}

float periscopeScale(const GameState& state, int k) {
  const auto& ships = state.shipTable;
  const float range = ships.shipRange[k];
  float divisor;
  float numerator;
  float offset;
  if (k == ShipSlot::island) {
    numerator = 3000;
    divisor = (range - state.mission.islandRadiusX) + 90;
    offset = 1.5f;
  } else {
    const ScaleLaw& law = classFacts(ships.shipType[k]).scale;
    numerator = law.numerator;
    divisor = law.shrink(std::fabs(range - law.nearRange));
    offset = law.less;
  }
  if (divisor == 0) return scaleCap;
  return numerator / divisor - offset;
}

void surveyShips(Game& game) {
  auto& ships = game.state.shipTable;
  ships.sceneSum[0] = 0;
  ships.sightCount = 0;
  for (int k = ShipSlot::island; k <= ShipSlot::lastShip; ++k) surveyObject(game, k);
}

}  // namespace vurn
