#include "pushfold/trainer/progress.h"

#include <gtest/gtest.h>

#include "pushfold/trainer/statistics.h"

namespace talvocar::pushfold {
namespace {

using enum Level;
using enum AnteGroup;
using enum Seat;

TEST(TrainerProgress, FourteenGoodAnswersInARowCompleteALevel) {
  Achievement achievement;
  for (int streak = 1; streak <= 13; ++streak) Gere10ALaSuite(achievement, kReg, streak);
  EXPECT_EQ(achievement.points, (PerLevel<int>{0, 91, 0}));
  Gere10ALaSuite(achievement, kReg, 14);
  EXPECT_EQ(achievement.points, (PerLevel<int>{0, 100, 0}));
}

TEST(TrainerProgress, EachCompletionIsAnnouncedOnceAndUnlocksTheNextLevel) {
  Achievement achievement{.points = {99, 0, 0}};
  EXPECT_TRUE(CompleteLevels(achievement).empty());
  EXPECT_TRUE(IsUnlocked(achievement, kFish));
  EXPECT_FALSE(IsUnlocked(achievement, kReg));

  achievement.points = {100, 99, 0};
  EXPECT_EQ(CompleteLevels(achievement), std::vector{kFish});
  EXPECT_TRUE(IsUnlocked(achievement, kReg));
  EXPECT_FALSE(IsUnlocked(achievement, kPro));

  achievement.points = {100, 100, 100};
  EXPECT_EQ(CompleteLevels(achievement), (std::vector{kReg, kPro}));
  EXPECT_TRUE(CompleteLevels(achievement).empty());
}

TEST(TrainerStatistics, AWholeRateIsNeverCutToTheOneBelow) {
  for (int played = 1; played <= 200; ++played) {
    for (int won = 0; won <= played; ++won) {
      ASSERT_EQ(static_cast<int>(CalculPourcent({played, won})), 100 * won / played) << won << " of " << played;
    }
  }
  EXPECT_EQ(CalculPourcent({}), 0);
}

TEST(TrainerStatistics, EachSituationCountsInItsRowAndColumn) {
  const struct {
    Situation situation;
    std::vector<StatsRow> rows;
    int column;
  } cases[] = {
      {{kNoAnte, 1, kHijack3}, {StatsRow::kEarly}, 0},
      {{kTen, 4, kHijack1}, {StatsRow::kEarly}, 0},
      {{kTwelveAndAHalf, 5, kHijack}, {StatsRow::kHijack}, 1},
      {{kTwenty, 8, kCutoff}, {StatsRow::kLate}, 1},
      {{kNoAnte, 9, kSmallBlind}, {StatsRow::kLate}, 2},
      {{kHeadsUp, 10, kHeadsUpPusher}, {StatsRow::kHeadsUp, StatsRow::kHeadsUpPusher}, 2},
      {{kHeadsUp, 2, kHeadsUpCaller}, {StatsRow::kHeadsUp, StatsRow::kHeadsUpCaller}, 0},
  };
  for (const auto& [situation, rows, column] : cases) {
    TrainerRecord record;
    for (const bool good : {true, false, true}) AddStatHand(record, kReg, situation, good);
    AddStatHand(record, kPro, situation, true);

    Statistics expected;
    for (const StatsRow row : rows) expected.groups[static_cast<int>(row)][column] = {3, 2};
    const Statistics sums = SumResults(record.TableStats, kReg, kEveryAnte);
    EXPECT_EQ(sums.groups, expected.groups) << "stack " << situation.stack;
    EXPECT_EQ(sums.overall, (Tally{3, 2}));

    AnteFilter others = kEveryAnte;
    others[IndexOf(AnteOf(situation.group))] = false;
    EXPECT_EQ(SumResults(record.TableStats, kReg, others).overall, Tally{});
  }
}

}  // namespace
}  // namespace talvocar::pushfold
