// Capturing a rectangle of the screen into a sprite and placing it back with an action.
#include "console/sprite.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/screen.h"

namespace vurn {

namespace {

// Several screens wide: anything larger is a caller's fault, not a picture, and must not
// take the memory of one.
constexpr std::int64_t kLargestSide = 4096;

// The mask is also the mode's highest pixel value. placeSprite cuts sprite values to it, and
// Preset inverts within it.
int valueMask(ScreenMode mode) {
  switch (mode) {
    case ScreenMode::Graphics320: return 3;
    case ScreenMode::Graphics640: return 1;
    default: return 15;
  }
}

// Preset needs the mask because ~ sets the high bits too: sprite value 1 under mask 3 gives 2. Xor
// breaks out to the final return.
int combine(int screen, int sprite, PutAction action, int mask) {
  switch (action) {
    case PutAction::Pset: return sprite;
    case PutAction::Preset: return ~sprite & mask;
    case PutAction::Or: return screen | sprite;
    case PutAction::And: return screen & sprite;
    case PutAction::Xor: break;
  }
  return screen ^ sprite;
}

}  // namespace

Sprite captureSprite(const Screen& screen, int x1, int y1, int x2, int y2) {
  const std::int64_t left = std::min(x1, x2), top = std::min(y1, y2);
  // Widened to 64 bits before subtracting, since corners far apart would overflow an int. Both
  // corners count: x 3 and x 10 give a width of 8.
  const std::int64_t width = std::int64_t{std::max(x1, x2)} - left + 1;
  const std::int64_t height = std::int64_t{std::max(y1, y2)} - top + 1;
  if (width > kLargestSide || height > kLargestSide) {
    throw ConsoleError("get: rectangle " + std::to_string(width) + " x " + std::to_string(height) +
                       " is larger than 4096 pixels a side");
  }
  Sprite sprite;
  sprite.width = static_cast<int>(width);
  sprite.height = static_cast<int>(height);
  sprite.pixels.assign(static_cast<std::size_t>(width * height), 0);
  for (std::int64_t row = 0; row < height; ++row) {
    for (std::int64_t col = 0; col < width; ++col) {
      const int value = screen.pixel(static_cast<int>(left + col), static_cast<int>(top + row));
      // The buffer starts as zeros, so only positive values need storing.
      if (value > 0) sprite.pixels[static_cast<std::size_t>(row * width + col)] = value;
    }
  }
  return sprite;
}

void placeSprite(Screen& screen, int x, int y, const Sprite& sprite, PutAction action) {
  const std::int64_t expected = std::int64_t{sprite.width} * sprite.height;
  // The signs are tested separately because -2 x -3 would match a buffer of 6 pixels. Once this
  // passes, the reads below stay inside the buffer.
  if (sprite.width < 0 || sprite.height < 0 ||
      static_cast<std::int64_t>(sprite.pixels.size()) != expected) {
    throw ConsoleError("put: sprite of " + std::to_string(sprite.width) + " x " +
                       std::to_string(sprite.height) + " holds " +
                       std::to_string(sprite.pixels.size()) + " pixels");
  }
  const int mask = valueMask(screen.mode());
  // Only the part that lands on the screen is walked.
  const std::int64_t firstCol = std::max<std::int64_t>(0, -std::int64_t{x});
  // For a sprite 8 wide on a 320-pixel screen, x = 316 leaves columns 0..3 and x = -3 leaves
  // columns 3..7.
  const std::int64_t lastCol = std::min<std::int64_t>(sprite.width, std::int64_t{screen.width()} - x);
  const std::int64_t firstRow = std::max<std::int64_t>(0, -std::int64_t{y});
  const std::int64_t lastRow = std::min<std::int64_t>(sprite.height, std::int64_t{screen.height()} - y);
  // Returns before pixels() is called, so a sprite that is empty or wholly off the screen does not
  // mark it changed.
  if (firstRow >= lastRow || firstCol >= lastCol) return;
  std::vector<std::uint8_t>& pixels = screen.pixels();  // marks the screen changed, once
  for (std::int64_t row = firstRow; row < lastRow; ++row) {
    std::uint8_t* line = pixels.data() + (y + row) * screen.width() + x;
    const std::uint8_t* from = sprite.pixels.data() + row * sprite.width;
    for (std::int64_t col = firstCol; col < lastCol; ++col) {
      // A sprite may come from a mode with more values: 14 under mask 3 is placed as 2.
      line[col] = static_cast<std::uint8_t>(screen.storedValue(combine(line[col], from[col] & mask, action, mask)));
    }
  }
}

}  // namespace vurn
