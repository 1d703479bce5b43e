#include <benchmark/benchmark.h>

#include "app/app.h"
#include "odds/enumeration.h"
#include "odds/saved_table.h"
#include "odds/table_literal.h"
#include "screen_bench.h"

namespace talvocar::odds {
namespace {

Table ThreeHands() { return TableNamed({"Ac Kd", "Ad Kc", "7s 2h"}, "Ah Ks 9d"); }

/// 43 turns and 903 rivers for three hands: 2,838 ratings. Budget: 25 microseconds.
void OddsOfThreeHands(benchmark::State& state) {
  const Table table = ThreeHands();
  for (auto _ : state) benchmark::DoNotOptimize(CalcHandValue(table, DeckKind::kFull));
}
BENCHMARK(OddsOfThreeHands)->Unit(benchmark::kMicrosecond);

void RepaintCalculator(benchmark::State& state) {
  ScreenBench bench;
  bench.headless.app().gODDS_SaveHand[0][0] = ToSaved(ThreeHands());
  for (const char* path : {"bWORK", "BTN_W_4", "BT_LOAD", "O_SLOT_1"}) bench.Tap(path);
  bench.TimeRepaint(state);
}
BENCHMARK(RepaintCalculator)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvocar::odds
