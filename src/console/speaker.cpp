// The speaker's queue of entries on the console clock.
#include "console/speaker.h"

#include <algorithm>

namespace vurn {

void Speaker::dropFinished(double nowMs) {
  // Every entry but the last ends where the next starts; the last ends at endMs_.
  while (starts_.size() > 1 && starts_[1] <= nowMs) starts_.pop_front();
  if (starts_.size() == 1 && endMs_ <= nowMs) starts_.clear();
}

double Speaker::roomAt(double nowMs, int count) {
  dropFinished(nowMs);
  // The first entry not yet started is the one sounding at its start; entries after it wait.
  auto firstWaiting = std::upper_bound(starts_.begin(), starts_.end(), nowMs);
  long waiting = starts_.end() - firstWaiting;
  long over = waiting + count - capacity;
  if (over <= 0) return nowMs;
  // Room comes when `over` of the waiting entries have started.
  return *(firstWaiting + (over - 1));
}

void Speaker::queue(double nowMs, double hz, double durationMs) {
  dropFinished(nowMs);
  double start = std::max(nowMs, endMs_);
  starts_.push_back(start);
  endMs_ = start + durationMs;
  frontend_.tone(start, hz, durationMs);
}

void Speaker::silence(double nowMs) {
  starts_.clear();
  endMs_ = nowMs;
  frontend_.silence(nowMs);
}

}  // namespace vurn
