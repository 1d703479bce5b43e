#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "games/cards/deck.h"
#include "games/cards/nuts.h"
#include "games/cards/showdown.h"

namespace talvocar {
namespace {

/// Enough different deals that the processor cannot learn their branches.
constexpr std::size_t kDeals = 4096;

/// Budget: 100 microseconds.
void OmahaShowdownOfFourSeats(benchmark::State& state) {
  SeededGenerator generator{1000};
  std::vector<DealerDeal> deals(kDeals);
  for (DealerDeal& deal : deals) deal = DrawDealerDeal(generator);
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(EvalHOLDEM(deals[next++ % kDeals], 4, PokerVariant::kOmaha));
}
BENCHMARK(OmahaShowdownOfFourSeats)->Unit(benchmark::kMicrosecond);

/// Budget: 5 microseconds.
void NutsAmongTwentyCards(benchmark::State& state) {
  SeededGenerator generator{1000};
  std::vector<std::array<Card, 20>> tables(kDeals);
  for (auto& table : tables) {
    Deck deck;
    for (Card& card : table) card = deck.TireCarte(generator);
  }
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FindNuts(tables[next++ % kDeals]));
}
BENCHMARK(NutsAmongTwentyCards)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace talvocar
