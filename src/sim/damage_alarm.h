// The damage lamp and the damage alarm of the step, by the clock's even seconds.
#pragma once

namespace vurn {

struct Game;
struct GameState;

// The sum of the numbers of the damaged compartments: each weighs its number, 1 to 8.
int damageScore(const GameState& state);

// Lights the damage lamp on the control room; above a score of 14 sounds the alarm once
// per even clock second, and above 20 loses the boat at that moment.
void soundDamageAlarm(Game& game);

}  // namespace vurn
