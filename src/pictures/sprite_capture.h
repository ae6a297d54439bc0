// Capturing the panel's sprites from a cleared screen once at start-up.
#pragma once

namespace vurn {

class Console;
struct SpriteSet;

// Draws each sprite on a cleared graphics screen and captures its rectangle, in the order
// of the set; leaves the screen cleared.
void captureSprites(Console& console, SpriteSet& sprites);

}  // namespace vurn
