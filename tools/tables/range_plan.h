#pragma once

#include <string_view>
#include <vector>

#include "pushfold/situation.h"

namespace talvocar::tables {

/// What is settled about a range before anything is solved.
struct PlannedRange {
  pushfold::Situation situation;
  /// The number of classes that it plays.
  int size = 0;
  /// The string itself, or nothing where the solver chooses the classes.
  std::string_view fixed;
};

/// Every range of the table: by group, then stack, then seat.
std::vector<PlannedRange> RangePlan();

}  // namespace talvocar::tables
