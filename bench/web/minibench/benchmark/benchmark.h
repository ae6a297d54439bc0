// A small stand-in for the part of Google Benchmark that the native benchmarks use, so that
// their own source builds unchanged both natively and to WebAssembly (run under node), where
// the library is not to be had. Both builds time the same workloads with the same loop and
// the same clock, the process's processor time (so that a busy machine hurts little): each
// benchmark runs with twice the iterations until a run takes 0.2 s, then that count is run
// `VURN_BENCH_REPEATS` times (default 5) and the fastest run is reported.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The processor time of this process in seconds (defined in the program's main file).
double costCpuSeconds();

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond, kSecond };

class Counter {
 public:
  enum Flags {
    kDefaults = 0,
    kIsRate = 1,
    kIsIterationInvariant = 2,
    kIsIterationInvariantRate = 3,
    kInvert = 4,
  };
  Counter(double value = 0, int flags = kDefaults) : value(value), flags(flags) {}
  double value;
  int flags;
};
inline Counter::Flags operator|(Counter::Flags a, Counter::Flags b) {
  return static_cast<Counter::Flags>(static_cast<int>(a) | static_cast<int>(b));
}

// The value's address escapes to a volatile, in both builds alike (WebAssembly has no
// inline assembly to pin a value with).
namespace internal {
inline const void* volatile escaped = nullptr;
}
template <class T>
inline void DoNotOptimize(T const& value) {
  internal::escaped = &value;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

class State {
 public:
  explicit State(std::int64_t iterations) : max_(iterations) {}

  struct Iterator {
    State* state;
    std::int64_t left;
    struct Value {};
    Value operator*() const { return {}; }
    Iterator& operator++() {
      --left;
      return *this;
    }
    bool operator!=(const Iterator&) const {
      if (left > 0) return true;
      state->stop();
      return false;
    }
  };
  Iterator begin() {
    start_ = costCpuSeconds();
    return {this, max_};
  }
  Iterator end() { return {this, 0}; }

  std::int64_t iterations() const { return max_; }
  void SetItemsProcessed(std::int64_t) {}
  void SetLabel(const std::string& label) { label_ = label; }
  void SkipWithError(const char* message) { error_ = message; }

  std::map<std::string, Counter> counters;
  double seconds() const { return seconds_; }
  const std::string& label() const { return label_; }
  const std::string& error() const { return error_; }

 private:
  void stop() { seconds_ = costCpuSeconds() - start_; }
  std::int64_t max_;
  double start_ = 0;
  double seconds_ = 0;
  std::string label_;
  std::string error_;
};

namespace internal {

struct Entry {
  std::string name;
  void (*function)(State&);
  Entry* Unit(TimeUnit) { return this; }
};

inline std::vector<Entry>& registry() {
  static std::vector<Entry> entries;
  return entries;
}

inline Entry* add(const char* name, void (*function)(State&)) {
  registry().push_back({name, function});
  return &registry().back();
}

}  // namespace internal
}  // namespace benchmark

#define BENCHMARK_CAT2(a, b) a##b
#define BENCHMARK_CAT(a, b) BENCHMARK_CAT2(a, b)
#define BENCHMARK(function)                                                   \
  [[maybe_unused]] static ::benchmark::internal::Entry* BENCHMARK_CAT(       \
      benchmark_entry_, __LINE__) = ::benchmark::internal::add(#function, function)

// One line a benchmark: its name, nanoseconds an iteration, the x_baseline counter when it
// has one, and its label. A name given as the first argument runs only the benchmarks whose
// name contains it.
inline int runRegisteredBenchmarks(int argc, char** argv) {
  using benchmark::State;
  const char* repeatsText = std::getenv("VURN_BENCH_REPEATS");
  const int repeats = repeatsText ? std::atoi(repeatsText) : 5;
  const std::string filter = argc > 1 ? argv[1] : "";
  int failures = 0;
  for (const auto& entry : benchmark::internal::registry()) {
    if (entry.name.find(filter) == std::string::npos) continue;
    std::int64_t iterations = 1;
    for (;;) {
      State state(iterations);
      entry.function(state);
      if (state.seconds() >= 0.2 || iterations >= (std::int64_t{1} << 40)) break;
      iterations *= 2;
    }
    double best = 1e300;
    State last(iterations);
    for (int r = 0; r < repeats; ++r) {
      State state(iterations);
      entry.function(state);
      if (state.seconds() < best) best = state.seconds();
      last = std::move(state);
    }
    const double ns = best / static_cast<double>(iterations) * 1e9;
    std::printf("%-28s %12.1f ns", entry.name.c_str(), ns);
    const auto counter = last.counters.find("x_baseline");
    // The yardstick times itself by the thread's processor clock, which WebAssembly lacks.
    if (counter != last.counters.end() && counter->second.value > 0) std::printf("  %8.2f x_baseline", ns * 1e-9 / counter->second.value);
    std::printf("  %s\n", last.error().empty() ? last.label().c_str() : ("ERROR: " + last.error()).c_str());
    if (!last.error().empty()) ++failures;
  }
  return failures == 0 ? 0 : 1;
}
