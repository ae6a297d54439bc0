// The graphics operations: points, clamped lines, boxes, squeezed circles and the fill.
#include "console/graphics.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"

namespace vurn {

namespace {

// A circle's radius is a 16-bit integer.
constexpr int kLargestRadius = 32767;

std::int64_t clampTo(std::int64_t v, std::int64_t low, std::int64_t high) {
  return std::min(std::max(v, low), high);
}

}  // namespace

int maxColour(ScreenMode mode) {
  switch (mode) {
    case ScreenMode::Graphics640: return 1;
    case ScreenMode::Graphics320: return 3;
    default: return 15;
  }
}

int foregroundColour(ScreenMode mode) { return mode == ScreenMode::Graphics640 ? 1 : 3; }

Graphics::Graphics(Screen& screen) : screen_(screen) { resetCursor(); }

void Graphics::resetCursor() {
  cursor_ = {screen_.width() / 2, screen_.height() / 2};
  pen_ = PenState{};
  pen_.colour = foregroundColour(screen_.mode());
}

int Graphics::resolveColour(int colour, const char* what) const {
  if (colour == -1) return foregroundColour(screen_.mode());
  if (colour < 0) {
    throw ConsoleError(std::string(what) + ": colour " + std::to_string(colour) + " is negative");
  }
  return std::min(colour, maxColour(screen_.mode()));
}

void Graphics::plot(std::int64_t x, std::int64_t y, int colour) {
  if (x < 0 || y < 0 || x >= screen_.width() || y >= screen_.height()) return;
  screen_.setPixel(static_cast<int>(x), static_cast<int>(y), colour);
}

int Graphics::point(int x, int y) const { return screen_.pixel(x, y); }

void Graphics::pset(int x, int y, int colour) {
  int c = resolveColour(colour, "pset");
  cursor_ = {x, y};
  pen_.colour = c;
  plot(x, y, c);
}

void Graphics::preset(int x, int y, int colour) {
  int c = resolveColour(colour, "preset");
  cursor_ = {x, y};
  pen_.colour = c;
  plot(x, y, c);
}

// Bresenham with both ends drawn, walked from the upper end down, so
// ties fall the same way whichever end the caller names first.
void Graphics::plotLine(int x1, int y1, int x2, int y2, int colour) {
  if (y1 > y2 || (y1 == y2 && x1 > x2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int dx = std::abs(x2 - x1);
  const int dy = y2 - y1;
  const int sx = x1 < x2 ? 1 : -1;
  int err = dx - dy;
  for (;;) {
    plot(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x1 += sx;
    }
    if (e2 < dx) {
      err += dx;
      ++y1;
    }
  }
}

// Each end is clamped to one pixel beyond the screen before the line is
// walked, so a line running off the screen bends onto its edge (invisibly) and the walk
// never covers more than the screen's width or height however far away the ends are.
void Graphics::stroke(PenPoint from, PenPoint to, int colour) {
  const std::int64_t w = screen_.width();
  const std::int64_t h = screen_.height();
  plotLine(static_cast<int>(clampTo(from.x, -1, w)), static_cast<int>(clampTo(from.y, -1, h)),
           static_cast<int>(clampTo(to.x, -1, w)), static_cast<int>(clampTo(to.y, -1, h)),
           colour);
}

void Graphics::line(int x1, int y1, int x2, int y2, int colour) {
  int c = resolveColour(colour, "line");
  stroke({x1, y1}, {x2, y2}, c);
  cursor_ = {x2, y2};
  pen_.colour = c;
}

void Graphics::box(int x1, int y1, int x2, int y2, int colour) {
  int c = resolveColour(colour, "box");
  stroke({x1, y1}, {x2, y1}, c);
  stroke({x2, y1}, {x2, y2}, c);
  stroke({x2, y2}, {x1, y2}, c);
  stroke({x1, y2}, {x1, y1}, c);
  cursor_ = {x2, y2};
  pen_.colour = c;
}

void Graphics::boxFill(int x1, int y1, int x2, int y2, int colour) {
  int c = resolveColour(colour, "filled box");
  cursor_ = {x2, y2};
  pen_.colour = c;
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), screen_.width() - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), screen_.height() - 1);
  for (int y = top; y <= bottom; ++y) screen_.fillSpan(y, left, right, c);
}

// A circle of the longer radius with the shorter axis squeezed. Below aspect 1 the
// horizontal extent is r and each vertical offset is scaled by a byte fraction of the
// aspect (vertical radius round(r * aspect)); above it the vertical extent is r and each
// horizontal offset is divided by the aspect and rounded (radius 50 at aspect 1.1 reaches
// 45 pixels to each side). Squeezing only brings points closer, so the outline has no gaps.
void Graphics::circle(int x, int y, int radius, int colour, float aspect) {
  int c = resolveColour(colour, "circle");
  if (radius < 0 || radius > kLargestRadius) {
    throw ConsoleError("circle: radius " + std::to_string(radius) + " out of range 0 to 32767");
  }
  if (!std::isfinite(aspect) || aspect < 0.0f) {
    throw ConsoleError("circle: aspect " + std::to_string(aspect) + " is not a positive number");
  }
  cursor_ = {x, y};
  pen_.colour = c;
  const bool squeezeY = aspect <= 1.0f;
  const std::int64_t f = std::llround(256.0 * aspect);
  const double divisor = aspect;
  auto squeeze = [&](std::int64_t v) -> std::int64_t {
    if (squeezeY) return (v * f + 128) >> 8;
    return std::llround(static_cast<double>(v) / divisor);
  };
  std::int64_t px = 0, py = radius, d = 1 - radius;
  while (px <= py) {
    for (int sx : {-1, 1}) {
      for (int sy : {-1, 1}) {
        if (squeezeY) {
          plot(x + sx * px, y + sy * squeeze(py), c);
          plot(x + sx * py, y + sy * squeeze(px), c);
        } else {
          plot(x + sx * squeeze(px), y + sy * py, c);
          plot(x + sx * squeeze(py), y + sy * px, c);
        }
      }
    }
    if (d < 0) {
      d += 2 * px + 3;
    } else {
      d += 2 * (px - py) + 5;
      --py;
    }
    ++px;
  }
}

bool Graphics::runIsPainted(int left, int right, int y, int colour) const {
  for (int x = left; x <= right; ++x) {
    if (screen_.pixel(x, y) != colour) return false;
  }
  return true;
}

// Seeds every stretch of row `y` between border pixels that touches columns left..right,
// except a stretch that already holds nothing but the fill colour: it is
// taken as filled, so a band of fill colour from border to border stops the fill.
void Graphics::queueRuns(int left, int right, int y, int colour, int border,
                         std::vector<PenPoint>& seeds) const {
  const int w = screen_.width();
  int x = left;
  while (x <= right) {
    if (screen_.pixel(x, y) == border) {
      ++x;
      continue;
    }
    int start = x;
    while (start > 0 && screen_.pixel(start - 1, y) != border) --start;
    int end = x;
    while (end < w - 1 && screen_.pixel(end + 1, y) != border) ++end;
    if (!runIsPainted(start, end, y, colour)) seeds.push_back({start, y});
    x = end + 1;
  }
}

// Scanline fill: each seed grows to its stretch between border pixels, which is filled and
// then seeds the rows above and below. A stretch met again after it was filled is skipped.
void Graphics::paint(int x, int y, int colour, int border) {
  const int c = resolveColour(colour, "paint");
  const int b = resolveColour(border, "paint border");
  cursor_ = {x, y};
  pen_.colour = c;
  const int seedColour = screen_.pixel(x, y);
  if (seedColour < 0 || seedColour == b) return;
  const int w = screen_.width();
  const int h = screen_.height();
  std::vector<PenPoint> seeds{{x, y}};
  bool first = true;
  while (!seeds.empty()) {
    const int sx = static_cast<int>(seeds.back().x);
    const int sy = static_cast<int>(seeds.back().y);
    seeds.pop_back();
    if (screen_.pixel(sx, sy) == b) continue;  // filled meanwhile with a fill that is its own border
    int left = sx;
    while (left > 0 && screen_.pixel(left - 1, sy) != b) --left;
    int right = sx;
    while (right < w - 1 && screen_.pixel(right + 1, sy) != b) ++right;
    if (!first && runIsPainted(left, right, sy, c)) continue;
    first = false;
    for (int px = left; px <= right; ++px) screen_.setPixel(px, sy, c);
    if (sy > 0) queueRuns(left, right, sy - 1, c, b, seeds);
    if (sy < h - 1) queueRuns(left, right, sy + 1, c, b, seeds);
  }
}

}  // namespace vurn
