#pragma once

#include <array>
#include <vector>

#include "pushfold/range_table.h"
#include "pushfold/trainer_record.h"

namespace talvocar::pushfold {

/// A hand that the trainer may ask. Whether it is a push is for the range table alone to say.
using TrainingHand = HandClass;

/// The hands on either side of the borders of `range`, which must hold the aces and the kings. For each high card,
/// suited and offsuit, the border is the weakest kicker played before the first gap. Pro is asked the border and the
/// kicker below it, Reg the kickers one step further out, and Fish two steps. A pair may come twice.
std::vector<TrainingHand> CalculHandTraining(Level level, const Range& range);

/// The hands that the trainer asks, by level and situation.
class TrainingHandTable {
 public:
  /// Applies `CalculHandTraining` to every range up to `kMaxTrainingStack`, then the hand-made amendments.
  static TrainingHandTable InitTablesHandsTrainning(const RangeTable& ranges);

  /// Never empty.
  const std::vector<TrainingHand>& At(Level level, Situation situation) const;

 private:
  TrainingHandTable() = default;

  std::vector<std::vector<TrainingHand>> cells_;
};

}  // namespace talvocar::pushfold
