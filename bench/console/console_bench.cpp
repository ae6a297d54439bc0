// The console at full speed: the window's pixels made from a full screen (also with the key
// card and the ring over them), and one DRAW string.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "baseline.h"
#include "console/console.h"
#include "console/headless.h"
#include "console/frame.h"
#include "console/sdl/aids_layer.h"

namespace {

// A screen whose every pixel differs from its neighbours, so no shortcut applies.
vurn::Screen busyScreen(vurn::ScreenMode mode) {
  vurn::Screen screen;
  screen.setMode(mode);
  if (mode == vurn::ScreenMode::Graphics320) screen.setGraphicsColours(8, 1);
  std::uint32_t seed = 12345;
  for (std::uint8_t& p : screen.pixels()) {
    seed = seed * 1103515245u + 12345u;
    p = static_cast<std::uint8_t>(screen.storedValue(static_cast<int>(seed >> 16)));
  }
  return screen;
}

void screenToWindowPixels(benchmark::State& state, vurn::ScreenMode mode) {
  const vurn::Screen screen = busyScreen(mode);
  std::vector<std::uint32_t> frame;
  for (auto _ : state) {
    vurn::screenToArgb(screen, frame);
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * screen.width() * screen.height());
  vurn::reportAgainstBaseline(state, mode == vurn::ScreenMode::Graphics320 ? "goal: under 50 us" : "no goal");
}
BENCHMARK_CAPTURE(screenToWindowPixels, graphics320, vurn::ScreenMode::Graphics320);
BENCHMARK_CAPTURE(screenToWindowPixels, text80, vurn::ScreenMode::Text80);

// A frame presented with the key card up and the ring on the chart: the window's pixels
// made from the screen, then the two laid over them.
void pictureWithCardAndRing(benchmark::State& state) {
  const vurn::Screen screen = busyScreen(vurn::ScreenMode::Graphics320);
  vurn::KeyCard card{"CONTROL ROOM", {}};
  for (int i = 0; i < 17; ++i) card.lines.push_back({"F1 F3 F5 F7", "AHEAD 10 8 6 3 KNOTS"});
  vurn::AidsLayer aids({{}, [&card] { return card; }, [] { return vurn::ScreenDot{94, 143}; }});
  aids.hold(vurn::AidsLayer::Hold::card);
  const vurn::AidsView view = aids.at(0);
  std::vector<std::uint32_t> frame;
  for (auto _ : state) {
    vurn::screenToArgb(screen, frame);
    aids.paintOver(view, vurn::ArgbCanvas{frame, screen.width()});
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
  vurn::reportAgainstBaseline(state, "no goal");
}
BENCHMARK(pictureWithCardAndRing);

// A freighter's outline at twice the periscope's scale: hull, decks, bridge, funnel, masts.
constexpr const char* freighter =
    "S8C3BL40R80E4U2L6U3L10U4L4D4L24U6L4U8R2D8L2BL8U3L8D3L12H4D2F4"
    "BR60BU3NU12NE6NH6BL30NU14NE8NH8BL20U5R6D5BR14U9R5D9";

void drawFreighter(benchmark::State& state) {
  vurn::HeadlessFrontend frontend;
  vurn::Console console(frontend);
  console.screenMode(vurn::ScreenMode::Graphics320);
  for (auto _ : state) {
    console.pset(160, 79, 1);
    console.draw(freighter, {}, "the freighter");
    benchmark::ClobberMemory();
  }
  vurn::reportAgainstBaseline(state, "no goal");
}
BENCHMARK(drawFreighter);
BENCHMARK(vurn::sineCosineBaseline);

}  // namespace
