/*
 * Multiplies the percentage of time left by a factor for difficulty and speed.
 */
#include "games/points.h"

#include <algorithm>

namespace talvocar {

int PointsFor(double width, int hand, int choices, Seconds full_time) {
  const int percent = std::max(1, static_cast<int>(width / goStartingSize * 100));
  // Half the bar at hand 5, with 3 choices and 4 s: 1.5 * 2 * 8 / 4 = 6, so 300 points.
  const double multiplier = (hand / 10.0 + 1) * (choices - 1) * 8 * (1 / full_time.count());
  return static_cast<int>(percent * std::clamp(multiplier, 1.0, 20.0));
}

}  // namespace talvocar
