// The picture of a torpedo hit in the periscope window, frame by frame.
#include "sim/hit_picture.h"

#include <algorithm>
#include <cmath>

#include "console/console.h"
#include "console/numbers.h"
#include "state/game_state.h"
#include "state/ship_classes.h"
#include "sim/ship_survey.h"

namespace vurn {

namespace {

// Works out the size and place of a hit once, then animates it directly on the console. The plan
// from planHitPicture feeds the rising and falling water column, then the burning spikes, and last
// their removal. No background is saved: shapes are erased by painting them again in the sky or
// sea colour. The later stages therefore need the same plan, and wreckageSinks needs the very
// spikes that burnWreckage returned.
constexpr int columnColour = 2;  // the sea's colour
constexpr int foamColour = 0;
constexpr int debrisFrames = 14;

// Columns 1..12 as multiples of the unit width either side of the centre.
constexpr std::array<float, 13> burstOffsets{0, 0, -1, 1, -2, 2, -4, 3, -6, 5, -9, 7, 10};

// The rows the column's six steps reach and the foam's three depths, for height v.
struct ColumnRows {
  std::array<float, 10> row{};  // 1..6 tops T1..T6, 7..9 foam depths U1..U3
};

// Rows count downwards, so subtracting from the horizon goes up. With horizon 100 and v = 40 the
// tops are 60, 68, 76, 88, 94 and 98, and the foam depths 101, 102.2 and 103.4.
ColumnRows rowsAt(float horizon, float v) {
  ColumnRows r;
  r.row = {0, horizon - v, horizon - 0.8f * v, horizon - 0.6f * v, horizon - 0.3f * v,
           horizon - 0.15f * v, horizon - 0.05f * v, horizon + 1, horizon + 0.03f * v + 1,
           horizon + 0.06f * v + 1};
  return r;
}

// The fourteen boxes: from burst column, to burst column, which row, foam or column.
struct ColumnBox {
  // from and to index HitPicture::burstX, and row indexes ColumnRows::row.
  int from, to, row;
  bool foam;
};
constexpr ColumnBox columnBoxes[] = {
    {1, 3, 1, false},  {2, 1, 2, false},  {3, 5, 2, false},  {4, 2, 3, false},  {5, 7, 3, false},
    {6, 4, 4, false},  {7, 9, 4, false},  {8, 6, 5, false},  {9, 11, 5, false}, {10, 8, 6, false},
    {11, 12, 6, false}, {10, 12, 7, true}, {6, 9, 8, true},   {2, 5, 9, true},
};

// One frame: each box from the row of this frame to the row of the last.
void drawColumnFrame(Console& console, const HitPicture& hit, const ColumnRows& now,
                     const ColumnRows& before, int column, int foam) {
  // Painting just the band between two frames serves both directions. With horizon 100, going from
  // v = 30 to 40 fills rows 70 to 60 of the centre box with water; going back paints the same band
  // in sky colour.
  for (const ColumnBox& b : columnBoxes) {
    console.boxFill(cint(hit.burstX[b.from]), cint(now.row[b.row]), cint(hit.burstX[b.to]),
                    cint(before.row[b.row]), b.foam ? foam : column);
  }
}

void framePause(Console& console, const GameState& state, float counts) {
  console.pauseTurns(state.settings.runSpeed * counts);
  console.frame();
}

}  // namespace

HitPicture planHitPicture(const GameState& state, int s, float offBearing) {
  const ShipTable& ships = state.shipTable;
  HitPicture hit;
  hit.x0 = periscopeColumn(state, ships.shipScale[s], ships.shipAspect[s], offBearing);
  hit.scale = ships.shipScale[s];
  hit.scale = hit.scale * classFacts(ships.shipType[s]).burstScale;
  // A scale of 10 gives a height of about 43.8, a rise of 3.9 and a unit of 1.0. The 1 added to
  // the rise keeps the steps in showWaterColumn from shrinking towards zero for a small ship.
  hit.height = std::pow(hit.scale, 1.6f) + 4;
  hit.rise = hit.height / 15 + 1;
  hit.unit = hit.height / 44;
  // Columns past the edge collapse onto it: with x0 = 315 and a unit of 1, column 12 lands on 319
  // instead of 325.
  for (int i = 1; i <= 12; ++i) hit.burstX[i] = std::clamp(hit.x0 + burstOffsets[i] * hit.unit, 0.0f, 319.0f);
  return hit;
}

void showWaterColumn(Console& console, const GameState& state, const HitPicture& hit) {
  const float horizon = state.screenState.horizonRow;
  const int sky = cint(state.settings.timeOfDay);
  ColumnRows before = rowsAt(horizon, 0);
  auto frame = [&](float v, int column, int foam) {
    console.pauseTurns(state.settings.runSpeed * 300 + 300);
    const ColumnRows now = rowsAt(horizon, v);
    drawColumnFrame(console, hit, now, before, column, foam);
    // Must follow the drawing, which still needs the rows of the previous frame.
    before = now;
  };
  // Since the rise exceeds a fifteenth of the height, this takes at most 15 frames; a height of
  // 43.8 takes 12.
  for (float v = 0; v <= hit.height; v += hit.rise) frame(v, columnColour, foamColour);
  for (float v = hit.height; v >= 0; v -= hit.rise) frame(v, sky, columnColour);
}

std::vector<Spike> burnWreckage(Console& console, const GameState& state, const HitPicture& hit) {
  const float horizon = state.screenState.horizonRow;
  const float spikeWidth = hit.unit * 8 + 1;
  const float spikeHeight = hit.rise * 17;
  // The limit of 60 is reached at scale 20. A fractional count is cut down, so 24.6 gives 24
  // spikes.
  const float count = std::min(hit.scale * 2 + 20, 60.0f);
  std::vector<Spike> spikes;
  for (int i = 1; i <= count; ++i) {
    Spike spike;
    // Each spike uses six random numbers in a fixed order; reordering these statements would
    // change the picture drawn from a given random sequence.
    spike.tipX = (console.rnd() * 8 - 4) * spikeWidth + hit.x0;
    spike.tipY = horizon - console.rnd() * spikeHeight;
    spike.leftFootX = hit.x0 - console.rnd() * spikeWidth;
    spike.rightFootX = console.rnd() * spikeWidth + hit.x0;
    const int tipX = cint(spike.tipX), tipY = cint(spike.tipY), waterline = cint(horizon);
    console.line(cint(spike.leftFootX), waterline, tipX, tipY, 3);
    console.line(cint(spike.rightFootX), waterline, tipX, tipY, 3);
    spike.debrisX = spike.tipX + console.rnd() * 20 - 10;
    spike.debrisY = spike.tipY + console.rnd() * 10 - 8;
    console.pset(cint(spike.debrisX), cint(spike.debrisY), 0);
    // Debris may start up to 2 rows below its tip, so a low spike can mark this row; the line
    // paints it over.
    console.line(0, cint(horizon + 2), 319, cint(horizon + 2), columnColour);
    spikes.push_back(spike);
  }
  return spikes;
}

void wreckageSinks(Console& console, const GameState& state, const HitPicture& hit,
                   std::vector<Spike>& spikes) {
  const float horizon = state.screenState.horizonRow;
  const int waterline = cint(horizon);
  const int sky = cint(state.settings.timeOfDay);
  for (auto spike = spikes.rbegin(); spike != spikes.rend(); ++spike) {
    framePause(console, state, 200);
    // Repeats the rounded end points used in burnWreckage, so that the same pixels are covered.
    console.line(cint(spike->leftFootX), waterline, cint(spike->tipX), cint(spike->tipY), sky);
    console.line(cint(spike->rightFootX), waterline, cint(spike->tipX), cint(spike->tipY), sky);
  }
  for (int frame = 0; frame < debrisFrames; ++frame) {
    framePause(console, state, 200);
    for (auto spike = spikes.rbegin(); spike != spikes.rend(); ++spike) {
      // Debris at or below the horizon is finished. With horizon 100, a point at row 85 is drawn
      // at 91 and 97, then erased when it would reach 103.
      if (!(spike->debrisY < horizon)) continue;
      console.pset(cint(spike->debrisX), cint(spike->debrisY), sky);
      spike->debrisY = spike->debrisY + 6;
      spike->debrisX = spike->debrisX + (spike->debrisX < hit.x0 ? -2.0f : 2.0f);
      if (spike->debrisY < horizon) console.pset(cint(spike->debrisX), cint(spike->debrisY), 0);
    }
  }
}

}  // namespace vurn
