// The yardstick every benchmark is also reported against, timed in the same run: a loop of
// single-precision sines and cosines. A figure's "x_baseline" counter is its time over the
// yardstick's, so figures from different machines compare.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <time.h>

#include <cmath>

namespace vurn {

// 100 sines and 100 cosines of angles round the circle, the work of a step's trigonometry.
inline float baselineLoop(float start) {
  float sum = 0;
  for (int i = 0; i < 100; ++i) {
    const float angle = start + 0.0628f * static_cast<float>(i);
    sum += std::sin(angle) + std::cos(angle);
  }
  return sum;
}

// The processor time of this thread, as the benchmarks' own figures are counted.
inline double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Seconds one baseline loop takes on this machine (the best of several tries, once a run).
inline double baselineSeconds() {
  static const double seconds = [] {
    double best = 1e9;
    for (int attempt = 0; attempt < 20; ++attempt) {
      constexpr int loops = 2000;
      const double start = threadSeconds();
      float sink = 0;
      for (int n = 0; n < loops; ++n) {
        sink += baselineLoop(static_cast<float>(n) * 0.001f);
        benchmark::DoNotOptimize(sink);
      }
      best = std::min(best, (threadSeconds() - start) / loops);
    }
    return best;
  }();
  return seconds;
}

// Adds the time of one iteration over the baseline's ("x_baseline"), and the goal as the label.
inline void reportAgainstBaseline(benchmark::State& state, const char* goal) {
  state.counters["x_baseline"] = benchmark::Counter(
      baselineSeconds(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(goal);
}

// The yardstick itself, so that its time shows beside the others.
inline void sineCosineBaseline(benchmark::State& state) {
  float sink = 0;
  for (auto _ : state) {
    sink += baselineLoop(sink * 1e-9f);
    benchmark::DoNotOptimize(sink);
  }
  reportAgainstBaseline(state, "the yardstick: 100 sinf + 100 cosf");
}

}  // namespace vurn
