#include "app/number_text.h"
#include "screen_bench.h"

namespace talvocar {
namespace {

/// Replace, whose locks make it the heavier of the two grids.
void RepaintFullPatienceGrid(benchmark::State& state) {
  ScreenBench bench;
  bench.Tap("bPLAY");
  bench.Tap("BTN_P_5");
  bench.Tap("START", 5s);
  for (int number = 1; number <= 25; ++number) {
    bench.Tap("CARD_" + doubleDigitFormat(number), 5s);
  }
  bench.TimeRepaint(state);
}
BENCHMARK(RepaintFullPatienceGrid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvocar
