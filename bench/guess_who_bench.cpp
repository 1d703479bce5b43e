#include "screen_bench.h"

namespace talvocar {
namespace {

void RepaintGuessWhoBoard(benchmark::State& state) {
  ScreenBench bench;
  bench.Tap("BTN_P_7");
  bench.Tap("O_HELP/CLOSE_MAIN");
  bench.Tap("dRB_SERIE_1", 4s);
  for (int tile = 1; tile <= 20; tile += 2) bench.Tap("PLAYER_" + std::to_string(tile));
  bench.TimeRepaint(state);
}
BENCHMARK(RepaintGuessWhoBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvocar
