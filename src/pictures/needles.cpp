// The three dial needles: where their tips lie, and erasing and drawing them without
// redrawing the dial.
#include <cmath>

#include "console/console.h"
#include "console/numbers.h"
#include "state/game_state.h"
#include "pictures/panel_elements.h"

namespace vurn {

namespace {

struct DigitSpot {
  int digit, x, y;
};

// The label digits a needle sweeps across; the erasing line cuts them, so they are copied
// back whole.
constexpr DigitSpot speedLabels[] = {{5, 76, 133}};
constexpr DigitSpot depthLabels[] = {{0, 10, 133}, {0, 14, 133}, {1, 55, 133}, {0, 59, 133}};
constexpr DigitSpot headingLabels[] = {{7, 144, 133}, {0, 150, 133}, {9, 191, 133}};

int centreX(Needle needle) {
  switch (needle) {
    case Needle::depth: return depthDialX;
    case Needle::speed: return speedDialX;
    case Needle::heading: return headingDialX;
  }
  return 0;
}

// Both forms, so the erasing side can read the tip from a const state.
template <class State>
auto& tipX(State& state, Needle needle) {
  auto& screen = state.screenState;
  switch (needle) {
    case Needle::speed: return screen.speedNeedleX;
    case Needle::heading: return screen.headingNeedleX;
    default: return screen.depthNeedleX;
  }
}

template <class State>
auto& tipY(State& state, Needle needle) {
  auto& screen = state.screenState;
  switch (needle) {
    case Needle::speed: return screen.speedNeedleY;
    case Needle::heading: return screen.headingNeedleY;
    default: return screen.depthNeedleY;
  }
}

template <std::size_t N>
void restoreLabels(Console& console, const GameState& state, const DigitSpot (&labels)[N]) {
  for (const auto& label : labels) {
    console.put(label.x, label.y, state.sprites.digitSprite[label.digit], PutAction::Pset);
  }
}

void drawLine(Console& console, const GameState& state, Needle needle, int colour) {
  console.line(centreX(needle), dialCentreY, cint(tipX(state, needle)), cint(tipY(state, needle)),
               colour);
}

}  // namespace

void storeNeedleTip(GameState& state, Needle needle) {
  const auto& boat = state.ownBoat;
  const float cx = static_cast<float>(centreX(needle));
  const float cy = static_cast<float>(dialCentreY);
  switch (needle) {
    case Needle::depth:  // clockwise from the top, one turn per 400 feet
      tipX(state, needle) = cx + 26 * std::sin(boat.depth * 0.0157f);
      tipY(state, needle) = cy - 22 * std::cos(boat.depth * 0.0157f);
      break;
    case Needle::speed:  // clockwise from the top, 0.31 radian a knot
      tipX(state, needle) = cx + 26 * std::sin(boat.speed * 0.31f);
      tipY(state, needle) = cy - 22 * std::cos(boat.speed * 0.31f);
      break;
    case Needle::heading:  // a compass: north up, east right
      tipX(state, needle) = cx + 26 * std::cos(boat.heading);
      tipY(state, needle) = cy - 22 * std::sin(boat.heading);
      break;
  }
}

void eraseNeedle(Console& console, const GameState& state, Needle needle) {
  drawLine(console, state, needle, 0);
  switch (needle) {
    case Needle::depth: restoreLabels(console, state, depthLabels); break;
    case Needle::speed: restoreLabels(console, state, speedLabels); break;
    case Needle::heading: restoreLabels(console, state, headingLabels); break;
  }
}

void drawNeedle(Console& console, GameState& state, Needle needle) {
  storeNeedleTip(state, needle);
  drawLine(console, state, needle, 3);
  console.circle(centreX(needle), dialCentreY, 4, 3, 0.9f);
}

void redrawNeedle(Console& console, GameState& state, Needle needle) {
  eraseNeedle(console, state, needle);
  drawNeedle(console, state, needle);
}

}  // namespace vurn
