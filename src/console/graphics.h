// The graphics operations on the screen memory: points, lines, boxes, circles, fills, and
// the graphics cursor ("last point") and pen state the macro language draws from.
#pragma once

#include <cstdint>
#include <vector>

#include "console/screen.h"

namespace vurn {

// A pen position. Kept in 64 bits because a macro string may walk the pen far off the
// screen; only the pixels that land on the screen are ever visited.
struct PenPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// What the macro language keeps between strings: scale (4 = one pixel per unit, 0 the
// same), quarter turns 0..3 or an angle in degrees, and the colour of its strokes.
struct PenState {
  int scale = 4;
  int degrees = 0;  // counter-clockwise; A n sets n * 90
  int colour = 3;
};

// The highest pixel value of a mode (3, or 1 in 640x200; text modes hold RGBI indices).
int maxColour(ScreenMode mode);
// The colour a graphics operation uses when none is given (3, or 1 in 640x200).
int foregroundColour(ScreenMode mode);

class Graphics {
 public:
  explicit Graphics(Screen& screen);

  // After a mode change or a clear: cursor to the centre, pen to scale 1:1, no turn,
  // foreground colour.
  void resetCursor();

  // Colours: -1 is the foreground; values above the mode's maximum act as the maximum.
  void pset(int x, int y, int colour);
  void preset(int x, int y, int colour);
  void line(int x1, int y1, int x2, int y2, int colour);
  void box(int x1, int y1, int x2, int y2, int colour);
  void boxFill(int x1, int y1, int x2, int y2, int colour);
  // aspect = vertical radius / horizontal radius; `radius` is the longer half-axis.
  void circle(int x, int y, int radius, int colour, float aspect);
  // Fills 4-way from the seed through every pixel that is not `border`.
  void paint(int x, int y, int colour, int border);
  int point(int x, int y) const;  // -1 off screen

  // A stroke between two pen positions as a line in `colour` (already resolved); does not
  // move the cursor.
  void stroke(PenPoint from, PenPoint to, int colour);

  PenPoint cursor() const { return cursor_; }
  void setCursor(PenPoint p) { cursor_ = p; }
  PenState& pen() { return pen_; }
  const PenState& pen() const { return pen_; }

  // The colour argument resolved for the current mode (-1 foreground, capped at the maximum);
  // a colour below -1 is a ConsoleError naming `what`.
  int resolveColour(int colour, const char* what) const;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

 private:
  void plot(std::int64_t x, std::int64_t y, int colour);
  bool runIsPainted(int left, int right, int y, int colour) const;
  void queueRuns(int left, int right, int y, int colour, int border, std::vector<PenPoint>& seeds) const;
  void plotLine(int x1, int y1, int x2, int y2, int colour);

  Screen& screen_;
  PenPoint cursor_;
  PenState pen_;
};

}  // namespace vurn
