/*
 * Keeps the trainer's score: hands are counted by level and situation, streaks become points, and
 * full points become the completed flags that unlock the next level.
 */
#include "pushfold/trainer/progress.h"

#include <algorithm>

namespace talvocar::pushfold {

void AddStatHand(TrainerRecord& record, Level level, Situation situation, bool good) {
  const Tally hand{1, good ? 1 : 0};
  record.TableStatsSession[IndexOf(level)] += hand;
  record.TableStats.At(level, situation) += hand;
}

void Gere10ALaSuite(Achievement& achievement, Level level, int streak) {
  int& points = achievement.points[IndexOf(level)];
  // Streaks of 1, 2 and 3 in turn earn 6 points, as long as the cap is not reached.
  points = std::min(points + streak, kLevelPoints);
}

bool IsUnlocked(const Achievement& achievement, Level level) {
  // The lowest level is tested first because it has none before it to index.
  return level == Level::kFish || achievement.completed[IndexOf(level) - 1];
}

std::vector<Level> CompleteLevels(Achievement& achievement) {
  std::vector<Level> newly;
  for (const Level level : kLevels) {
    bool& completed = achievement.completed[IndexOf(level)];
    // A level already completed is skipped, so it is reported only once.
    if (completed || achievement.points[IndexOf(level)] < kLevelPoints) continue;
    completed = true;
    newly.push_back(level);
  }
  return newly;
}

std::string NameOf(Level level) { return std::array{"Fish", "Reg", "Pro"}[IndexOf(level)]; }

}  // namespace talvocar::pushfold
