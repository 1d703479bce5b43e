#include "pushfold/range_table.h"

#include <gtest/gtest.h>

#include "pushfold/hand_names.h"
#include "tables/range_plan.h"

namespace talvocar::pushfold {
namespace {

TEST(RangeTable, EveryStringParsesToItsPlannedSize) {
  const RangeTable table = RangeTable::InitTables();
  std::size_t strings = 0;
  for (const AnteGroup group : kAnteGroups) {
    EXPECT_EQ(table.rows(group).size(), group == AnteGroup::kHeadsUp ? 16 : 12);
    for (const RangeRow& row : table.rows(group)) strings += row.RANGE.size();
  }
  EXPECT_EQ(strings, 419);

  const std::vector<tables::PlannedRange> plan = tables::RangePlan();
  EXPECT_EQ(plan.size(), strings);
  for (const auto& [situation, size, fixed] : plan) {
    const std::string_view text = table.TextOf(situation);
    EXPECT_EQ(table.ReturnPourcentMain(situation), size) << text;
    EXPECT_TRUE(fixed.empty() || text == fixed) << text;
    for (const char* premium : {"AA", "KK", "QQ", "AKs", "AKo"}) EXPECT_TRUE(table.RangeOf(situation)[Hand(premium)]);
  }
}

TEST(RangeTable, IsLookedUpByGroupStackAndSeat) {
  const RangeTable table = RangeTable::InitTables();
  EXPECT_EQ(table.TextOf({GetIDXAnte(Ante::kNone, false), 10, Seat::kButton}),
            "22+ Ax+ K6s+ KTo+ Q8s+ QTo+ J8s+ JTo T8s+ 97s+ 87s 76s");
  EXPECT_EQ(table.ReturnPourcentMain({GetIDXAnte(Ante::kTwelveAndAHalf, false), 4, Seat::kHijack4}), 67);
  EXPECT_EQ(table.ReturnPourcentMain({GetIDXAnte(Ante::kTwenty, true), 10, Seat::kHeadsUpCaller}), 71);
  EXPECT_TRUE(table.RangeOf({AnteGroup::kNoAnte, 12, Seat::kHijack2})[Hand("77")]);
}

TEST(RangeTable, TheSmallBlindWithoutAnteDiffersFromHeadsUpInThreeHands) {
  const RangeTable table = RangeTable::InitTables();
  for (int stack = 1; stack <= kMaxChartStack; ++stack) {
    Range widened = table.RangeOf({AnteGroup::kHeadsUp, stack, Seat::kHeadsUpPusher});
    if (stack == 1) widened[Hand("42o")] = widened[Hand("32o")] = true;
    if (stack == 8) widened[Hand("Q3o")] = true;
    EXPECT_EQ(NamesOf(table.RangeOf({AnteGroup::kNoAnte, stack, Seat::kSmallBlind})), NamesOf(widened)) << stack;
  }
}

}  // namespace
}  // namespace talvocar::pushfold
