#pragma once

#include "stage/timing.h"

namespace talvocar {

/// The full width of the time bar. Points are read from the share of it that is left.
inline constexpr double goStartingSize = 632;

/// The points of an answer, 1 to 2,000, that left `width` of a bar whose run lasts `full_time`. `hand` counts the hands
/// and `choices` the seats or cards. Stored games rely on every rounding of it.
int PointsFor(double width, int hand, int choices, Seconds full_time);

/// The times of a bar's successive runs.
struct Pace {
  Seconds goTotalTime{};  ///< The length of the next or current run.
  Seconds FasterParam{};  ///< What each refill takes off that length.
  Seconds MaxSpeed{};     ///< The shortest that it gets.
};

}  // namespace talvocar
