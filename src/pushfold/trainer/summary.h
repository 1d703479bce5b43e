#pragma once

#include <string>

#include "pushfold/trainer_record.h"

namespace talvocar::pushfold {

/// The custom settings in three lines: the seats, the stacks and the antes.
std::string CreateLibelleCustom(const TrainingChoices& choices, bool heads_up);

}  // namespace talvocar::pushfold
