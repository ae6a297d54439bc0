// The main of the cost comparison: the benchmarks of the simulation step and of the control
// room (bench/sim/step_bench.cpp and bench/shell/control_room_bench.cpp, built beside this
// file against the stand-in of minibench/), run natively and as WebAssembly under node.
#include <benchmark/benchmark.h>

#ifdef VURN_COST_ASYNCIFY
#include <emscripten.h>
#endif

int main(int argc, char** argv) {
#ifdef VURN_COST_ASYNCIFY
  // Never taken: it only puts a sleep in the program, as the page's has, so that Asyncify
  // instruments what it instruments there.
  if (argc > 1000) emscripten_sleep(0);
#endif
  return runRegisteredBenchmarks(argc, argv);
}
