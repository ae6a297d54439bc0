// The torpedoes in the water: their run, the hit test and what a hit does.
#pragma once

namespace vurn {

struct Game;
struct GameState;

// Whether any tube's torpedo is running.
bool torpedoesRunning(const GameState& state);

// Phase 1 of the step: three sub-steps of every running torpedo.
void runTorpedoes(Game& game);

}  // namespace vurn
