// What a torpedo hit does: the ship crippled, the hit shown through the periscope when it
// can be seen, the boat lost to a hit too close, and the sunk ship taken out of the water.
#pragma once

namespace vurn {

struct Game;
struct GameState;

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
