// How long each event stays in the bridge strip.
#include "console/sdl/bridge_strip.h"

#include <algorithm>

namespace vurn {

namespace {

// An event alone stays long enough to be read at a glance away from the picture; one with
// others waiting behind it gives way sooner, so that a burst (a torpedo's hit, the ship
// sunk, the mission completed) is read in order without falling far behind the game.
constexpr double aloneMs = 4000;
constexpr double crowdedMs = 1500;
// More waiting than this and the oldest waiting are dropped: the strip tells what happens
// now, not what happened a minute ago.
constexpr std::size_t mostWaiting = 4;

}  // namespace

void BridgeStrip::event(std::vector<std::string> lines, double nowMs) {
  retire(nowMs);
  if (queue_.size() > mostWaiting) queue_.erase(queue_.begin() + 1);
  queue_.push_back({std::move(lines), nowMs, nowMs});
}

const std::vector<std::string>* BridgeStrip::eventAt(double nowMs) {
  retire(nowMs);
  return queue_.empty() ? nullptr : &queue_.front().lines;
}

double BridgeStrip::nextChangeMs() const {
  if (queue_.empty()) return std::numeric_limits<double>::infinity();
  return queue_.front().shownFromMs + (queue_.size() > 1 ? crowdedMs : aloneMs);
}

void BridgeStrip::retire(double nowMs) {
  while (!queue_.empty() && nowMs >= nextChangeMs()) {
    const double endedMs = nextChangeMs();
    queue_.pop_front();
    if (!queue_.empty()) queue_.front().shownFromMs = std::max(endedMs, queue_.front().toldMs);
  }
}

}  // namespace vurn
