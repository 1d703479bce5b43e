#include <benchmark/benchmark.h>

#include "pushfold/equity_table.h"
#include "pushfold/trainer/training_hands.h"

namespace talvocar::pushfold {
namespace {

void BuildAllTables(benchmark::State& state) {
  for (auto _ : state) {
    const RangeTable ranges = RangeTable::InitTables();
    benchmark::DoNotOptimize(CreateTablePeflop());
    benchmark::DoNotOptimize(TrainingHandTable::InitTablesHandsTrainning(ranges));
  }
}
BENCHMARK(BuildAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvocar::pushfold
