// The enemy's alert: how likely a ship is to notice the boat, and how long an alert lasts.
#pragma once

namespace vurn {

struct GameState;

// Ships notice the boat and react to an alert only within this range.
inline constexpr float noticeRange = 950;
// An alert lasts alertSteps + difficulty x alertStepsPerLevel steps after the boat was last
// noticed.
inline constexpr float alertSteps = 45;
inline constexpr float alertStepsPerLevel = 15;

// The chance per step that ship k notices the boat: likelier with the periscope up, at a
// higher difficulty, by day, shallow and close.
float noticeChance(const GameState& state, int k);

// The number of steps an alert lasts after the boat was last noticed.
float alertLength(const GameState& state);

// Counts the alert on by one step; when it runs out every ship afloat goes back one leg
// and takes its own position as its goal, so that it steers for its waypoint once more.
void advanceAlert(GameState& state);

}  // namespace vurn
