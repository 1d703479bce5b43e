#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/json_fwd.h"
#include "pushfold/situation.h"

namespace talvocar::pushfold {

/// The higher the level, the closer its hands lie to the border of a range.
enum class Level : std::uint8_t { kFish, kReg, kPro };
inline constexpr std::array kLevels{Level::kFish, Level::kReg, Level::kPro};
constexpr int IndexOf(Level level) { return static_cast<int>(level); }

/// The trainer deals stacks from one big blind up to this.
inline constexpr int kMaxTrainingStack = 10;
/// The trainer's table seats eight, so it never deals HJ-4.
constexpr int TrainingSeatCount(AnteGroup group) { return std::min(SeatCount(group), IndexOf(Seat::kHijack4)); }
/// The points that complete a level.
inline constexpr int kLevelPoints = 100;

template <class Value>
using PerLevel = std::array<Value, kLevels.size()>;

struct Tally {
  int played = 0;
  int won = 0;

  constexpr Tally& operator+=(Tally more) {
    played += more.played;
    won += more.won;
    return *this;
  }
  bool operator==(const Tally&) const = default;
};

/// A ring seat's place in the stored lists, which begin with the big blind. There is none for HJ-4.
constexpr int PositionIndexOf(Seat seat) { return IndexOf(seat) + 1; }

/// Every answer ever given, by level and situation.
struct Results {
  /// By level, stack - 1, position (heads-up: seat) and ante group. The stored form has 20 places for the 5 groups.
  PerLevel<std::array<std::array<std::array<Tally, 20>, 8>, kMaxTrainingStack>> tallies{};

  Tally& At(Level level, Situation situation);
  const Tally& At(Level level, Situation situation) const;

  bool operator==(const Results&) const = default;
};

struct Achievement {
  /// 0 to `kLevelPoints`.
  PerLevel<int> points{};
  /// The level's completion has been announced. Fish unlocks Reg, and Reg unlocks Pro.
  PerLevel<bool> completed{};

  bool operator==(const Achievement&) const = default;
};

/// The situations that the trainer deals. Each list has at least one choice on.
struct TrainingChoices {
  /// By stack - 1.
  std::array<bool, kMaxTrainingStack> stacks{true, true, true, true, true, true, true, true, true, true};
  /// By `PositionIndexOf`. The first, the big blind, is never on.
  std::array<bool, 8> positions{false, true, true, true, true, true, true, true};
  std::array<bool, kAntes.size()> antes{true, false, false, false};
  /// By seat index: the big blind, then the small blind.
  std::array<bool, kHeadsUpSeatCount> heads_up_seats{true, true};

  bool operator==(const TrainingChoices&) const = default;
};

/// What the module keeps between openings, in the local store `MURDELIX`. The members bear the names of their keys.
struct TrainerRecord {
  Results TableStats;
  /// Each level's answers since its session was last reset.
  PerLevel<Tally> TableStatsSession{};
  Achievement gTrainAchievement;
  /// The custom settings.
  TrainingChoices gTrainTabValeursCustom;
  /// The trainer deals heads-up hands only.
  bool gTrainIsHu = false;

  bool operator==(const TrainerRecord&) const = default;
};

/// A key that is missing, or whose value has the wrong shape or makes no sense, takes its default; the rest is kept.
TrainerRecord ReadTrainerRecord(const Json& stored);

/// An object with all five keys.
Json ToJson(const TrainerRecord& record);

}  // namespace talvocar::pushfold
