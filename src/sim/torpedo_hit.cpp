// A torpedo hit: crippled, shown, failed or sunk, and the ship removed and recorded.
#include "sim/torpedo_hit.h"

#include <string>
#include <vector>

#include "state/compartments.h"
#include "state/game.h"
#include "state/kept_whole.h"
#include "state/ship_classes.h"
#include "pictures/periscope_view.h"
#include "sim/angles.h"
#include "sim/hit_picture.h"
#include "sim/outcomes.h"
#include "sim/sinking_record.h"
#include "sim/torpedoes.h"

namespace vurn {

namespace {

// Speed doubles as the crippled mark: fleeOrHunt tests for exactly 1.75 with ==, so this value
// must match the constant in ship_movement.cpp.
constexpr float crippledSpeed = 1.75f;

// The torpedo's bearing from the trained periscope, 0..2pi.
float bearingFromScope(const GameState& state, int t) {
  const float dx = state.armament.torpX[t] - state.ownBoat.boatX;
  const float dy = state.armament.torpY[t] - state.ownBoat.boatY;
  const float relative = addTurnsWhileNegative(trueBearing(dx, dy) - state.ownBoat.heading);
  return addTurnsWhileNegative(relative - state.screenState.scopeBearing);
}

// A hit within 45 degrees of the line of sight is in the picture.
bool inPicture(float bearing) { return !(0.7854f < bearing && bearing < 5.4978f); }

// The hit seen through the periscope; returns whether the ship sinks. No key interrupts it.
bool showHit(Game& game, int s, float bearing) {
  Console& console = game.console;
  GameState& state = game.state;
  const HitPicture hit = planHitPicture(state, s, bearing);
  showWaterColumn(console, state, hit);
  // A draw below difficulty / misfireLevels spares the ship, which limps on at crippledSpeed. The
  // trap comes back on here because torpedoHit then returns without reaching removeShip, which
  // otherwise restores it.
  if (console.rnd() < state.settings.difficulty / misfireLevels) {
    console.keyTrap(0, TrapState::On);
    return false;
  }
  // Tested only after the draw above, so a hit that fails to sink its ship cannot sink the boat
  // either.
  if (hit.scale > fatalScale) lossSequence(game, LossCause::ownTorpedo);
  std::vector<Spike> spikes = burnWreckage(console, state, hit);
  ShipTable& ships = state.shipTable;
  ships.shipSpeed[s] = 0;
  ships.shipX[s] = ships.shipY[s] = -2000;
  wreckageSinks(console, state, hit, spikes);
  return true;
}

}  // namespace

bool hitCanBeSeen(const GameState& state) {
  const OwnBoat& boat = state.ownBoat;
  return state.screenState.inView == 0 && state.compartments.damage[Compartment::periscopes] == 0 &&
         (boat.depth <= 20 || (boat.depth <= 45 && boat.periscope == 1));
}

void torpedoHit(Game& game, int t, int s) {
  KeptWhole whole(game);
  GameState& state = game.state;
  Console& console = game.console;
  report(game, EventKind::torpedoHit, std::string(classFacts(state.shipTable.shipType[s]).name) + ", " + tubeName(t));
  state.shipTable.shipSpeed[s] = crippledSpeed;
  state.armament.torpHit[t] = 1;
  console.keyTrap(2, TrapState::Off);
  console.keyTrap(4, TrapState::Off);
  if (hitCanBeSeen(state)) {
    console.keyTrap(0, TrapState::Off);
    const float bearing = bearingFromScope(state, t);
    // Only a hit in the picture can fail: at a bearing of 1.0, outside the 0.7854 limit, showHit
    // is skipped and the ship is removed without a draw.
    if (inPicture(bearing) && !showHit(game, s, bearing)) return;
  }
  removeShip(game, s);
}

void removeShip(Game& game, int s) {
  GameState& state = game.state;
  ShipTable& ships = state.shipTable;
  ships.shipScale[s] = 0;
  // Any y below -900 counts as sunk in tallyConvoy, and leg 8, past the last leg, makes
  // followRoute return before it can set a new goal or speed.
  ships.shipY[s] = -2000;
  ships.shipX[s] = 0;
  ships.shipSpeed[s] = 0;
  ships.shipLeg[s] = 8;
  if (state.screenState.inView == 0) drawPeriscopeView(game.console, state);
  // Comes after the ship is taken off the table, since a full log may leave for the control room
  // from here. The search still needs shipType, which is left untouched.
  recordSinking(game, s);
  game.console.keyTrap(0, TrapState::On);
}

}  // namespace vurn
