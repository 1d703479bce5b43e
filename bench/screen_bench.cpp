#include "screen_bench.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace talvocar {

ScreenBench::ScreenBench() {
  headless.Start(store_, backend_);
  headless.stage().Advance(2s);
}

void ScreenBench::Tap(std::string_view path, Seconds then_wait) {
  if (!headless.Tap(path)) throw std::runtime_error("nothing visible at " + std::string(path));
  headless.stage().Advance(then_wait);
}

void ScreenBench::TimeRepaint(benchmark::State& state) {
  Repaint();
  for ([[maybe_unused]] auto frame : state) Repaint();
}

void ScreenBench::TimeFrames(benchmark::State& state) {
  Repaint();
  std::clock_t worst = 0;
  for ([[maybe_unused]] auto frame : state) {
    const std::clock_t start = std::clock();
    headless.stage().Advance(1.0s / 60);
    Repaint();
    worst = std::max(worst, std::clock() - start);
  }
  state.counters["worst_ms"] = 1000.0 * static_cast<double>(worst) / CLOCKS_PER_SEC;
}

void ScreenBench::Repaint() {
  QPainter painter(&surface_);
  stage_painter_.Paint(headless.stage(), painter, surface_.size());
}

}  // namespace talvocar
