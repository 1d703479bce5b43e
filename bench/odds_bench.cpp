#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "app/app.h"
#include "odds/enumeration.h"
#include "odds/saved_table.h"
#include "odds/table_literal.h"
#include "platform/chance.h"
#include "screen_bench.h"

namespace talvocar::odds {
namespace {

Table ThreeHands() { return TableNamed({"Ac Kd", "Ad Kc", "7s 2h"}, "Ah Ks 9d"); }

void TimeOdds(benchmark::State& state, const Table& table) {
  for (auto _ : state) benchmark::DoNotOptimize(CalcHandValue(table, DeckKind::kFull));
}

/// 43 turns and 903 rivers for three hands: 2,838 ratings. No flush and no straight can come. Budget: 25 microseconds.
void OddsOfThreeHands(benchmark::State& state) { TimeOdds(state, ThreeHands()); }
BENCHMARK(OddsOfThreeHands)->Unit(benchmark::kMicrosecond);

/// A nut flush draw against two open-ended straight draws, so that most deals rate flushes or straights. Budget: 25
/// microseconds.
void OddsOfThreeDraws(benchmark::State& state) { TimeOdds(state, TableNamed({"Ah 5h", "Qd Jc", "8s 7s"}, "Th 9h 4c")); }
BENCHMARK(OddsOfThreeDraws)->Unit(benchmark::kMicrosecond);

/// Tables of three hands on a flop, dealt from a shuffled deck with a fixed seed.
std::vector<Table> RandomTables(int count) {
  constexpr std::uint64_t kSeed = 13;
  Chance chance(kSeed);
  std::vector<Table> tables(count);
  for (Table& table : tables) {
    std::array<int, kDeckSize> ids{};
    std::iota(ids.begin(), ids.end(), 1);
    chance.Shuffle(ids);
    const int* next = ids.data();
    for (auto& hand : table.TabHands) {
      for (Place& place : hand) place = Card(*next++);
    }
    for (int place = 0; place < kFlopSize; ++place) table.TabBoard[place] = Card(*next++);
  }
  return tables;
}

/// Goes through 64 random tables in turn, so that the time is the mean of one of them. Budget: 25 microseconds.
void OddsOfRandomTables(benchmark::State& state) {
  constexpr int kTables = 64;
  const std::vector<Table> tables = RandomTables(kTables);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalcHandValue(tables[next], DeckKind::kFull));
    next = (next + 1) % tables.size();
  }
}
BENCHMARK(OddsOfRandomTables)->Unit(benchmark::kMicrosecond);

void RepaintCalculator(benchmark::State& state) {
  ScreenBench bench;
  bench.headless.app().gODDS_SaveHand[0][0] = ToSaved(ThreeHands());
  for (const char* path : {"bWORK", "BTN_W_4", "BT_LOAD", "O_SLOT_1"}) bench.Tap(path);
  bench.TimeRepaint(state);
}
BENCHMARK(RepaintCalculator)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvocar::odds
