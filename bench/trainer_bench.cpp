#include "pushfold/trainer/run.h"
#include "screen_bench.h"

namespace talvocar::pushfold {
namespace {

void BuildLargestRun(benchmark::State& state) {
  const TrainingHandTable table = TrainingHandTable::InitTablesHandsTrainning(RangeTable::InitTables());
  const TrainingChoices everything{.antes = {true, true, true, true}};
  Chance chance(1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GenerateHandsLists(SelectHands(table, Level::kPro, everything, false), chance));
  }
}
BENCHMARK(BuildLargestRun)->Unit(benchmark::kMillisecond);

/// Plays until a hand comes that fills every seat.
void DealFullTable(ScreenBench& bench) {
  for (const char* button : {"bWORK", "BTN_W_3", "START"}) bench.Tap(button, 3s);
  const auto full = [&] {
    for (char seat = '1'; seat <= '7'; ++seat) {
      if (bench.headless.Find(std::string("iO_PLAYER_") + seat) == nullptr) return false;
    }
    return true;
  };
  while (!full()) {
    bench.Tap("push");
    bench.Tap("CLOSE_CHART");
  }
}

void RepaintTable(benchmark::State& state) {
  ScreenBench bench;
  DealFullTable(bench);
  bench.TimeRepaint(state);
}
BENCHMARK(RepaintTable)->Unit(benchmark::kMillisecond);

void RepaintVerdict(benchmark::State& state) {
  ScreenBench bench;
  DealFullTable(bench);
  bench.Tap("push", 1.3s);
  bench.TimeRepaint(state);
}
BENCHMARK(RepaintVerdict)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvocar::pushfold
