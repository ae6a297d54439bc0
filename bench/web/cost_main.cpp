// The main of the cost comparison: the benchmarks of the simulation step and of the control
// room (bench/sim/step_bench.cpp and bench/shell/control_room_bench.cpp, built beside this
// file against the stand-in of minibench/), run natively and as WebAssembly under node.
#include <benchmark/benchmark.h>

#ifdef VURN_COST_ASYNCIFY
#include "console/web/web_page.h"
#endif

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// node's count of the process's processor time, user and system, in microseconds.
EM_JS(double, nodeCpuMicroseconds, (), {
  const used = process.cpuUsage();
  return used.user + used.system;
});

double costCpuSeconds() { return nodeCpuMicroseconds() * 1e-6; }
#else
#include <time.h>

double costCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
#endif

int main(int argc, char** argv) {
#ifdef VURN_COST_ASYNCIFY
  // Never taken: it only puts the page's sleep in the program, so that Asyncify instruments
  // what it instruments there.
  if (argc > 1000) vurn_web_sleep(0);
#endif
  return runRegisteredBenchmarks(argc, argv);
}
