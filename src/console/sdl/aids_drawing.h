// The aids as the window draws them, in its own pixels (0xAARRGGBB, row by row): the bridge
// strip's picture, and the key card and the ring laid over a copy of the game's picture.
// The screen itself is never drawn on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/window_aids.h"

namespace vurn {

// Pixels to draw on: `width` across, as many rows as they fill.
struct ArgbCanvas {
  std::vector<std::uint32_t>& pixels;
  int width;
  int height() const { return width > 0 ? static_cast<int>(pixels.size()) / width : 0; }
  void set(int x, int y, std::uint32_t colour) {
    if (x >= 0 && y >= 0 && x < width && y < height()) pixels[static_cast<std::size_t>(y) * width + x] = colour;
  }
};

// `text` in the screen's 8x8 font with its top left at (x, y); paper left as it is.
void drawText(ArgbCanvas canvas, int x, int y, std::string_view text, std::uint32_t ink);

// What the strip tells, which sets its ink.
enum class StripTone { status, event, paused };

// The strip's picture, 320 pixels across and BridgeStrip::pixelRows down: up to two lines
// of 40 characters on black.
void drawStrip(const std::vector<std::string>& lines, StripTone tone, std::vector<std::uint32_t>& pixels);

// The strip's lines while the game is paused.
std::vector<std::string> pausedLines();

// The card in the middle of the picture: its title, the keys and what they do, and how
// to close it.
void drawKeyCard(const KeyCard& card, ArgbCanvas canvas);

// Whether the card shows whole on a picture of that size, no line cut short or left off.
bool keyCardFits(const KeyCard& card, int width, int height);

// A ring round the dot at (dot.x, dot.y), white inside black, so it shows on any sea.
void drawBoatRing(ScreenDot dot, ArgbCanvas canvas);

// The ring blinks: on for a while, then off as long.
bool ringBlinkOn(double ms);
double nextRingBlinkMs(double ms);

}  // namespace vurn
