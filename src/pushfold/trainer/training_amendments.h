#pragma once

#include <vector>

#include "pushfold/hand_class.h"
#include "pushfold/trainer_record.h"

namespace talvocar::pushfold {

/// Applies the hand-made choices to the hands that the border rule gave for a situation: weak hands to ask where a
/// range is too wide to have a border, and a few heads-up hands added or taken out.
void AmendTrainingHands(Level level, Situation situation, std::vector<HandClass>& hands);

}  // namespace talvocar::pushfold
