/*
 * SumResults walks every situation of a level that passes the ante filter and adds its tally to
 * the overall sum and to the cells by row and column.
 */
#include "pushfold/trainer/statistics.h"

namespace talvocar::pushfold {
namespace {

StatsRow RowOf(Situation situation) {
  // Heads-up comes first, because the seat comparisons below hold for ring tables only.
  if (situation.heads_up()) return situation.calling() ? StatsRow::kHeadsUpCaller : StatsRow::kHeadsUpPusher;
  if (situation.seat == Seat::kHijack) return StatsRow::kHijack;
  return situation.seat > Seat::kHijack ? StatsRow::kEarly : StatsRow::kLate;
}

void Count(Statistics& sums, Situation situation, Tally tally) {
  constexpr int kStacksPerColumn = 4;
  // Whole division: stacks 4, 5 and 10 give columns 0, 1 and 2.
  const int column = (situation.stack - 1) / kStacksPerColumn;
  sums.overall += tally;
  sums.groups[static_cast<int>(RowOf(situation))][column] += tally;
  // Heads-up hands fill two rows but count once overall.
  if (situation.heads_up()) sums.groups[static_cast<int>(StatsRow::kHeadsUp)][column] += tally;
}

}  // namespace

Statistics SumResults(const Results& results, Level level, const AnteFilter& antes) {
  Statistics sums;
  for (const AnteGroup group : kAnteGroups) {
    if (!antes[IndexOf(AnteOf(group))]) continue;
    for (int stack = 1; stack <= kMaxTrainingStack; ++stack) {
      for (int seat = 0; seat < TrainingSeatCount(group); ++seat) {
        const Situation situation{group, stack, SeatAt(seat)};
        Count(sums, situation, results.At(level, situation));
      }
    }
  }
  return sums;
}

}  // namespace talvocar::pushfold
