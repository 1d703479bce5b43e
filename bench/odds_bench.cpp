#include <benchmark/benchmark.h>

#include "games/cards/card_literal.h"
#include "odds/enumeration.h"

namespace talvocar::odds {
namespace {

/// 43 turns and 903 rivers for three hands: 2,838 ratings. Budget: 25 microseconds.
void OddsOfThreeHands(benchmark::State& state) {
  Table table;
  table.TabHands = {
      {{CardNamed("Ac"), CardNamed("Kd")}, {CardNamed("Ad"), CardNamed("Kc")}, {CardNamed("7s"), CardNamed("2h")}}};
  table.TabBoard = {CardNamed("Ah"), CardNamed("Ks"), CardNamed("9d")};
  for (auto _ : state) benchmark::DoNotOptimize(CountDeals(table, DeckKind::kFull));
}
BENCHMARK(OddsOfThreeHands)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvocar::odds
