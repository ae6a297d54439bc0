// The picture of a torpedo hit in the periscope window: the water column that rises and
// falls over a patch of foam, the burning wreckage and the debris falling into the sea.
// Drawn from the game state alone, frame by frame.
#pragma once

#include <array>
#include <vector>

namespace vurn {

class Console;
struct GameState;

// Where and how big the hit is drawn.
struct HitPicture {
  float x0 = 0;      // centre column
  float scale = 0;   // the ship's scale, doubled for a patrol craft
  float height = 0;  // column height h, pixels
  float rise = 0;    // rise per frame f
  float unit = 0;    // column unit width w
  std::array<float, 13> burstX{};  // columns 1..12 of the stepped water column
};

// One burning spike of the wreckage: its tip, its two feet on the waterline and a debris
// point thrown up from it.
struct Spike {
  float tipX = 0, tipY = 0, leftFootX = 0, rightFootX = 0, debrisX = 0, debrisY = 0;
};

// The picture of a hit on ship s at `offBearing` radians from the trained periscope.
HitPicture planHitPicture(const GameState& state, int s, float offBearing);

// The column rises in the sea colour over black foam, then falls in the sky colour with
// the foam painted over in the sea colour.
void showWaterColumn(Console& console, const GameState& state, const HitPicture& hit);

// The burning wreckage: scale x 2 + 20 spikes, at most 60, each with its debris point.
std::vector<Spike> burnWreckage(Console& console, const GameState& state, const HitPicture& hit);

// The spikes burn down, last first, and the debris falls for 14 frames.
void wreckageSinks(Console& console, const GameState& state, const HitPicture& hit,
                   std::vector<Spike>& spikes);

}  // namespace vurn
