// The damage lamp and the damage alarm of the step, by the clock's even seconds.
#pragma once

namespace vurn {

struct Game;
struct GameState;

// Above alarmScore the damage alarm sounds; above fatalScore the boat is lost.
inline constexpr int alarmScore = 14;
inline constexpr int fatalScore = 20;

// The sum of the numbers of the damaged compartments: each weighs its number, 1 to 8.
int damageScore(const GameState& state);

// Lights the damage lamp on the control room; above a score of 14 sounds the alarm once
// per even clock second, and above 20 loses the boat at that moment.
void soundDamageAlarm(Game& game);

}  // namespace vurn
