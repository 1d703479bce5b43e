#include "games/hub/experience.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace talvocar {

Experience Awarded(Experience before, int points) {
  constexpr std::array<std::int64_t, kTopLevel + 1> kFactors = {201, 31, 11, 2, 1};
  // The server sets the points, so they may be anything.
  const std::int64_t total = std::max<std::int64_t>(before.XP_1 + points * kFactors.at(before.LV_1), 0);
  if (total <= kPointsPerLevel) return {before.LV_1, static_cast<int>(total)};
  if (before.LV_1 == kTopLevel) return {kTopLevel, kPointsPerLevel};
  return {before.LV_1 + 1, 0};
}

}  // namespace talvocar
