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

}  // namespace vurn
