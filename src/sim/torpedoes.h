// The torpedoes: the doors, firing from the four tubes in turn, the run and the hit test.
#pragma once

#include <string>

namespace vurn {

struct Game;
struct GameState;

// A torpedo runs 17 units a sub-step, three sub-steps a step, and ends its run beyond 960.
inline constexpr float torpedoSpeed = 17;
inline constexpr float torpedoReach = 960;
inline constexpr int torpedoSubSteps = 3;
inline constexpr int torpedoTubes = 4;
// Open doors take this much off an ordered speed for each engine unit (1 electric, 2 diesel).
inline constexpr float doorsKnotsPerEngine = 0.5f;
// Ships further from the boat than this cannot be hit, however close the torpedo.
inline constexpr float hitRange = 1200;

// Tube t (1..4) as the game's events name it: "tube 3".
std::string tubeName(int t);

// Whether any tube's torpedo is running.
bool torpedoesRunning(const GameState& state);

// Key "T": opens or closes the doors; open doors cost a boat under way half a knot per
// engine of its ordered speed.
void toggleDoors(Game& game);

// Key F8: fires the next tube in turn along the boat's heading. Does nothing with the
// torpedo room damaged, the doors closed, no torpedoes aboard or the next tube still busy.
void fireTorpedo(Game& game);

// Phase 1 of the step: three sub-steps of every running torpedo, each testing the ships in
// sight for a hit.
void runTorpedoes(Game& game);

// Whether a torpedo at (dx, dy) from the centre of a ship of `shipType` on `shipCourse`
// hits it: the zone reaches 27.9 units along the keel and 9.9 abeam (23.24 and 9.24 for
// a patrol craft).
bool insideHitZone(float dx, float dy, float shipCourse, float shipType);

}  // namespace vurn
