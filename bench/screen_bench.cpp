#include "screen_bench.h"

#include <stdexcept>

#include "host/stage_painter.h"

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
  StagePainter stage_painter;
  QImage surface = stage_painter.Shoot(headless.stage());
  for ([[maybe_unused]] auto frame : state) {
    QPainter painter(&surface);
    stage_painter.Paint(headless.stage(), painter, surface.size());
  }
}

}  // namespace talvocar
