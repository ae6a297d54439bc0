// The damage lamp and the damage alarm of the step, by the clock's even seconds.
#include "sim/damage_alarm.h"

#include <string>

#include "state/compartments.h"
#include "state/game.h"
#include "pictures/panel_elements.h"
#include "sim/outcomes.h"

namespace vurn {

namespace {

void alarmTones(Game& game) {
  const float soundOn = game.state.settings.soundOn;
  for (int hz = 300; hz <= 470; hz += 2) game.console.sound(static_cast<float>(hz), 0.05f * soundOn);
  game.console.sound(37, 0);
}

// "3 compartments damaged", for the alarm's event.
std::string damagedCount(const GameState& state) {
  int count = 0;
  for (int k = 1; k <= Compartment::count; ++k) count += state.compartments.damage[k] > 0 ? 1 : 0;
  return counted(count, "compartment") + " damaged";
}

}  // namespace

int damageScore(const GameState& state) {
  int score = 0;
  for (int k = 1; k <= Compartment::count; ++k) {
    if (state.compartments.damage[k] > 0) score += k;
  }
  return score;
}

void soundDamageAlarm(Game& game) {
  GameState& state = game.state;
  const int score = damageScore(state);
  if (score > 0 && state.screenState.inView != 1) placeLamp(game.console, state, damageLamp, true);
  const float second = static_cast<float>(game.console.clockSecond());
  const bool even = static_cast<int>(second) % 2 == 0;
  // quirk: lastAlarmSecond starts at 0, so the first alarm never falls on second 0.
  if (!even || score <= alarmScore || second == state.mission.lastAlarmSecond) return;
  alarmTones(game);
  state.mission.lastAlarmSecond = second;
  report(game, EventKind::damageAlarm, damagedCount(state));
  if (score > fatalScore) lossSequence(game, LossCause::damage);
}

}  // namespace vurn
