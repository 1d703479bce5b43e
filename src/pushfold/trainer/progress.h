#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pushfold/trainer_record.h"

namespace talvocar::pushfold {

/// What the player did with a hand. Facing an all-in, a push is a call.
enum class Answer : std::uint8_t { kFold, kPush, kTooLate };
enum class Verdict : std::uint8_t { kGood, kWrong, kTooLate };

/// `in_range` tells whether the range of the situation plays the hand.
constexpr Verdict Judge(Answer answer, bool in_range) {
  if (answer == Answer::kTooLate) return Verdict::kTooLate;
  return (answer == Answer::kPush) == in_range ? Verdict::kGood : Verdict::kWrong;
}

/// The good answers in a row after one more verdict. Running out of time neither adds to them nor ends them.
constexpr int StreakAfter(int streak, Verdict verdict) {
  if (verdict == Verdict::kTooLate) return streak;
  return verdict == Verdict::kGood ? streak + 1 : 0;
}

/// Counts one hand in the level's session and in the results of its situation.
void AddStatHand(TrainerRecord& record, Level level, Situation situation, bool good);

/// A good answer earns the level as many points as the streak is long, up to `kLevelPoints`.
void Gere10ALaSuite(Achievement& achievement, Level level, int streak);

bool IsUnlocked(const Achievement& achievement, Level level);

/// Marks the levels that have their points as completed. Returns those that were not yet, the lowest first.
std::vector<Level> CompleteLevels(Achievement& achievement);

/// "Fish", "Reg" or "Pro".
std::string NameOf(Level level);

}  // namespace talvocar::pushfold
