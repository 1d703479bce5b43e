#pragma once

#include <benchmark/benchmark.h>

#include <string_view>

#include "backend/embedded_transport.h"
#include "host/offscreen.h"
#include "host/stage_painter.h"
#include "main/headless.h"

namespace talvocar {

/// Starts the application on its menu, so that a benchmark can tap its way to a screen and time it.
class ScreenBench {
 public:
  ScreenBench();
  ~ScreenBench() { headless.Stop(); }

  /// Taps and then waits. It stops the program if nothing is visible at `path`.
  void Tap(std::string_view path, Seconds then_wait = 2s);

  /// Paints what shows now, which also leaves its pictures kept, as they would be in a window.
  void Repaint();
  /// Times a full repaint, at 750 x 1334, of what shows now.
  void TimeRepaint(benchmark::State& state);
  /// Times the frames of what plays from now on, at 60 a second: one frame an iteration, so the benchmark must set
  /// their number. The counter `worst_ms` is the processor time of the slowest.
  void TimeFrames(benchmark::State& state);

  Headless headless{WallTime(1'740'830'400'000ms), Chance(1)};

 private:
  OffscreenQt qt_;
  StagePainter stage_painter_;
  QImage surface_{static_cast<int>(kStage.w), static_cast<int>(kStage.h), QImage::Format_RGB32};
  MemoryStore store_;
  backend::EmbeddedTransport backend_{{}, headless.runtime()};
};

}  // namespace talvocar
