#include <string>

#include "games/cards/showdown.h"
#include "screen_bench.h"

namespace talvocar {
namespace {

/// Taps the seat that wins the Omaha hand on the screen.
void TapWinner(ScreenBench& bench, Seconds then_wait) {
  const auto card_at = [&](const std::string& name) { return Card(bench.headless.Find(name)->frame() - 1); };
  DealerDeal deal;
  for (int place = 0; place < 5; ++place) deal.TFlop[place] = card_at("FLOP_" + std::to_string(place + 1));
  int seats = 0;
  for (; bench.headless.Find("PLAYER_" + std::to_string(seats + 1)) != nullptr; ++seats) {
    for (int slot = 0; slot < kMaxHoleCards; ++slot) {
      deal.THand[seats][slot] = card_at("OMAHA_" + std::to_string(seats + 1) + "_" + std::to_string(slot + 1));
    }
  }
  const int winner = EvalHOLDEM(deal, seats, PokerVariant::kOmaha).TabWinning.front().seat;
  bench.Tap("PLAYER_" + std::to_string(winner + 1), then_wait);
}

void PlayUpToFourSeats(ScreenBench& bench) {
  bench.Tap("BTN_P_2");
  bench.Tap("O_MENU_GAME/START", 6s);
  while (bench.headless.Find("PLAYER_4") == nullptr) {
    TapWinner(bench, 5s);
    bench.Tap("Continu", 6s);
  }
  bench.Repaint();
}

void RepaintOmahaTable(benchmark::State& state) {
  ScreenBench bench;
  PlayUpToFourSeats(bench);
  bench.TimeRepaint(state);
}
BENCHMARK(RepaintOmahaTable)->Unit(benchmark::kMillisecond);

void RepaintOmahaWinningHand(benchmark::State& state) {
  ScreenBench bench;
  PlayUpToFourSeats(bench);
  TapWinner(bench, 4.5s);
  bench.TimeRepaint(state);
}
BENCHMARK(RepaintOmahaWinningHand)->Unit(benchmark::kMillisecond);

// In these, cards change their size or tilt, so that few kept pictures serve.

void FramesOfTheWinnersPulse(benchmark::State& state) {
  ScreenBench bench;
  PlayUpToFourSeats(bench);
  TapWinner(bench, 0s);
  bench.TimeFrames(state);
}
BENCHMARK(FramesOfTheWinnersPulse)->Iterations(72)->Unit(benchmark::kMillisecond);

void FramesOfSixteenFlutteringCards(benchmark::State& state) {
  ScreenBench bench;
  PlayUpToFourSeats(bench);
  bench.headless.stage().Advance(43.95s);  // to just before the time is up
  bench.TimeFrames(state);
}
BENCHMARK(FramesOfSixteenFlutteringCards)->Iterations(63)->Unit(benchmark::kMillisecond);

void FramesOfClearingAndDealing(benchmark::State& state) {
  ScreenBench bench;
  PlayUpToFourSeats(bench);
  TapWinner(bench, 5s);
  bench.Tap("Continu", 0s);
  bench.TimeFrames(state);
}
BENCHMARK(FramesOfClearingAndDealing)->Iterations(150)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvocar
