// What a torpedo hit does: the ship crippled, the hit shown through the periscope when it
// can be seen, the boat lost to a hit too close, and the sunk ship taken out of the water.
#pragma once

namespace vurn {

struct Game;
struct GameState;

// A ship drawn bigger than this in the periscope (a patrol craft counted double) was so
// close that the explosion takes the boat with it.
inline constexpr float fatalScale = 50;
// A hit seen through the periscope fails to sink its ship with a chance of
// difficulty / misfireLevels.
inline constexpr float misfireLevels = 12;

// Torpedo t has hit object s. May not return: the boat lost, or a full captain's log
// reviewed before its clearing.
void torpedoHit(Game& game, int t, int s);

// Whether a hit can be seen: on the control room with the periscopes sound, from the
// bridge (20 feet or less) or through the raised periscope (45 feet or less).
bool hitCanBeSeen(const GameState& state);

// Takes object s out of the water, redraws the view, records the sinking in the captain's
// log and turns all fourteen key traps on.
void removeShip(Game& game, int s);

}  // namespace vurn
