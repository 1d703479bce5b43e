#pragma once

#include <array>
#include <cstdint>

#include "pushfold/trainer_record.h"

namespace talvocar::pushfold {

/// The hit rate in percent; 0 before the first hand.
constexpr double CalculPourcent(Tally tally) { return tally.played == 0 ? 0 : 100.0 * tally.won / tally.played; }

/// The rows of the statistics screen. They do not group the seats as the custom settings do.
enum class StatsRow : std::uint8_t {
  kEarly,   ///< HJ-3 to HJ-1.
  kHijack,  ///< HJ alone.
  kLate,    ///< CO, BTN and SB.
  kHeadsUp,
  kHeadsUpPusher,
  kHeadsUpCaller,
};
inline constexpr int kStatsRows = 6;
/// Stacks of 1 to 4, 5 to 8, and 9 or 10 big blinds.
inline constexpr int kStatsColumns = 3;

/// The antes that count, by `IndexOf`. Heads-up hands count as hands without an ante.
using AnteFilter = std::array<bool, kAntes.size()>;
inline constexpr AnteFilter kEveryAnte{true, true, true, true};

struct Statistics {
  /// By `StatsRow` and column.
  std::array<std::array<Tally, kStatsColumns>, kStatsRows> groups{};
  Tally overall;
};

Statistics SumResults(const Results& results, Level level, const AnteFilter& antes);

/// Every hand ever played at a level.
inline Tally CalculStatsGenerales(const Results& results, Level level) {
  return SumResults(results, level, kEveryAnte).overall;
}

}  // namespace talvocar::pushfold
