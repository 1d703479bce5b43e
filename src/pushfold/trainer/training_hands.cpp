/*
 * Builds, for each level and situation, the hands that lie around the borders of its range, and
 * looks them up. The build fills one flat list of cells: the border rule writes a cell from the
 * range, then the hand-made amendments edit it in place. Build and lookup find a cell through the
 * same index, so the order of its dimensions is free, but its factors must match the size of the
 * list.
 */
#include "pushfold/trainer/training_hands.h"

#include "pushfold/trainer/training_amendments.h"

namespace talvocar::pushfold {
namespace {

constexpr int kDeuceLine = kRankCount - 1;

// The seat varies fastest, then the stack, the ante group and the level. A stack must be 1 to
// `kMaxTrainingStack`: one more would land in the cells of the next group.
int CellIndex(Level level, Situation situation) {
  const int group = IndexOf(level) * static_cast<int>(kAnteGroups.size()) + IndexOf(situation.group);
  return (group * kMaxTrainingStack + situation.stack - 1) * kRingSeatCount + IndexOf(situation.seat);
}

/// Walks the kickers of one high card. Lines are those of the grid, so a greater line is a weaker kicker.
void AddBorderHands(Level level, const Range& range, int high, bool suited, std::vector<TrainingHand>& hands) {
  const auto with = [&](int kicker) { return HandClass(RankAt(high), RankAt(kicker), suited); };
  // With the deuce played there is no border to ask. This also guarantees that the walk below
  // meets a folded kicker before the lines run out.
  if (range[with(kDeuceLine)]) return;
  // The walk starts at the pair. Where that is folded, the border is the connector just above it.
  int border = high - 1;
  while (range[with(border + 1)]) ++border;
  // Only the pair is played before the gap, so no kicker marks a border.
  if (border == high) return;

  const int steps = IndexOf(Level::kPro) - IndexOf(level);
  const int stronger = border - steps;
  const int weaker = border + 1 + steps;
  // Fish takes only kickers below the high card. The others may step past the pair to a kicker
  // above it, but not onto the pair.
  if (level == Level::kFish ? stronger > high : stronger != high) hands.push_back(with(stronger));
  if (weaker <= kDeuceLine) hands.push_back(with(weaker));
}

}  // namespace

std::vector<TrainingHand> CalculHandTraining(Level level, const Range& range) {
  std::vector<TrainingHand> hands;
  for (const bool suited : {true, false}) {
    for (int high = 0; high < kDeuceLine; ++high) AddBorderHands(level, range, high, suited, hands);
  }
  return hands;
}

TrainingHandTable TrainingHandTable::InitTablesHandsTrainning(const RangeTable& ranges) {
  TrainingHandTable table;
  table.cells_.resize(kLevels.size() * kAnteGroups.size() * kMaxTrainingStack * kRingSeatCount);
  for (const Level level : kLevels) {
    for (const AnteGroup group : kAnteGroups) {
      for (int stack = 1; stack <= kMaxTrainingStack; ++stack) {
        for (int seat = 0; seat < SeatCount(group); ++seat) {
          const Situation situation{group, stack, SeatAt(seat)};
          std::vector<TrainingHand>& cell = table.cells_[CellIndex(level, situation)];
          cell = CalculHandTraining(level, ranges.RangeOf(situation));
          AmendTrainingHands(level, situation, cell);
        }
      }
    }
  }
  return table;
}

const std::vector<TrainingHand>& TrainingHandTable::At(Level level, Situation situation) const {
  return cells_.at(CellIndex(level, situation));
}

}  // namespace talvocar::pushfold
