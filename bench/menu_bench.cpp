#include "screen_bench.h"

namespace talvocar {
namespace {

void RepaintMenu(benchmark::State& state) { ScreenBench().TimeRepaint(state); }
BENCHMARK(RepaintMenu)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvocar
