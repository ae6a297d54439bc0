// Directions as the simulation computes them, in single precision.
#include "sim/angles.h"

#include <cmath>
#include <string>

#include "console/console.h"

namespace vurn {

float addTurnsWhileNegative(float angle) {
  while (angle < 0) {
    const float next = angle + fullTurn;
    // A value so far below zero that a turn no longer changes it would never come up.
    if (next == angle) throw ConsoleError("Angle out of range: " + std::to_string(angle));
    angle = next;
  }
  return angle;
}

float directionOf(float dx, float dy) {
  if (dx == 0) {
    const float sign = dy > 0 ? 1.0f : (dy < 0 ? -1.0f : 0.0f);
    return sign * 1.5708f;
  }
  float a = std::atan(dy / dx);
  if (dx < 0) a += 3.1416f;
  return a;
}

float trueBearing(float dx, float dy) { return addTurnsWhileNegative(directionOf(dx, dy)); }

}  // namespace vurn
