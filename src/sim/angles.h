// Directions as the simulation computes them: radians counter-clockwise from east, in
// single precision with the game's own value of pi.
#pragma once

namespace vurn {

// One turn as the game writes it.
inline constexpr float fullTurn = 6.2832f;

// Adds fullTurn while `angle` is below 0, as the game does, rather than taking a remainder;
// the result differs from fmod in the last bits and those bits reach the scene signature.
float addTurnsWhileNegative(float angle);

// The direction of (dx, dy): SGN(dy) x 1.5708 straight up or down, else ATN(dy / dx), plus
// 3.1416 when dx < 0. Between -1.5708 and 4.7124; ships steer by it as it comes.
float directionOf(float dx, float dy);

// directionOf brought to 0..2pi: a true bearing.
float trueBearing(float dx, float dy);

}  // namespace vurn
