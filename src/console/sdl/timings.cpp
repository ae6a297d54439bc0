// The window's timing report for the measurement script.
#include "console/sdl/timings.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace vurn {

bool timingsWanted() {
  static const bool wanted = std::getenv("VURN_TIMINGS") != nullptr;
  return wanted;
}

void reportTiming(const char* event) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(stderr, "vurn-timing: %s %lld.%09ld\n", event, static_cast<long long>(now.tv_sec), now.tv_nsec);
  std::fflush(stderr);
}

}  // namespace vurn
