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

TEST(RangeTable, NoHandIsPlayedWhileItsSuitedTwinOrABetterKickerIsFolded) {
  const RangeTable table = RangeTable::InitTables();
  for (const tables::PlannedRange& planned : tables::RangePlan()) {
    const Range& range = table.RangeOf(planned.situation);
    for (const HandClass hand : kHandClasses) {
      if (!range[hand] || hand.pair()) continue;
      const HandClass twin(hand.high(), hand.low(), true);
      const HandClass better(hand.high(), RankAt(LineOf(hand.low()) - 1), hand.suited());
      // A5 makes a straight with both its cards, which A6 cannot.
      const bool wheel = hand.high() == Rank::kAce && hand.low() == Rank::kFive;
      EXPECT_TRUE(range[twin] && (range[better] || better.pair() || wheel))
          << NameOf(hand) << " in " << table.TextOf(planned.situation);
    }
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
