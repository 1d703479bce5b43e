#include <nlohmann/json.hpp>

#include "pushfold/trainer_record.h"
#include "screen_bench.h"

namespace talvocar::pushfold {
namespace {

/// Reads a full store, builds every table and lays out the first screen; closing it again is included.
void OpenPushFold(benchmark::State& state, NashMode mode) {
  ScreenBench bench;
  O_APP& app = bench.headless.app();
  app.device().store.Write("MURDELIX", ToJson(TrainerRecord()));
  for (auto _ : state) {
    app.OpenNash(mode);
    app.RAZNASHMAIN();
    bench.headless.stage().Advance(0s);
  }
}
BENCHMARK_CAPTURE(OpenPushFold, hand, NashMode::kHand)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPushFold, chart, NashMode::kChart)->Unit(benchmark::kMillisecond);

void RepaintPushFold(benchmark::State& state, const char* button) {
  ScreenBench bench;
  bench.Tap("bWORK");
  bench.Tap(button);
  bench.TimeRepaint(state);
}
BENCHMARK_CAPTURE(RepaintPushFold, grid, "BTN_W_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RepaintPushFold, chart, "BTN_W_2")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvocar::pushfold
