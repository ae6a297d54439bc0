// A captured rectangle of pixel values, placed back on the screen with an action.
#pragma once

#include <cstdint>
#include <vector>

namespace vurn {

enum class PutAction { Xor, Pset, Preset, Or, And };

struct Sprite {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row, width x height pixel values
};

class Screen;

// The rectangle with corners (x1,y1) and (x2,y2), in any order, both included; pixels off
// the screen read as 0.
Sprite captureSprite(const Screen& screen, int x1, int y1, int x2, int y2);
// Places `sprite` with its top-left corner at (x, y); only pixels on the screen change.
void placeSprite(Screen& screen, int x, int y, const Sprite& sprite, PutAction action);

}  // namespace vurn
