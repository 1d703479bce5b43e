/*
 * Checks how ranges are written and picked, and how weaker opponents are counted. Written ranges
 * are read back and compared, and the sweep is held against a plain count over all pairs of
 * holdings.
 */
#include <gtest/gtest.h>

#include "pushfold/hand_names.h"
#include "pushfold/range_table.h"
#include "tables/range_plan.h"
#include "tables/range_writer.h"

namespace talvocar::tables {
namespace {

using pushfold::Hand;
using pushfold::MakeTable;
using pushfold::NamesOf;

TEST(WriteRange, WritesAsAPlayerWould) {
  // Each text is also the expected output, so it must be in the very form that the writer chooses,
  // such as "A5s-A3s" for three neighbours.
  for (const char* text : {"", "2x+", "AA+", "22+ 5x+ 42s+ 43o 32s", "33+ A7s+ A5s-A3s ATo+ A5o K9s+ KQo QJs 98s"}) {
    EXPECT_EQ(WriteRange(MakeTable(text)), text);
  }
  // A span cannot end on a ten.
  EXPECT_EQ(WriteRange(MakeTable("AJs ATs")), "AJs ATs");
}

TEST(WriteRange, IsReadBackForEveryRangeOfTheTable) {
  const auto table = pushfold::RangeTable::InitTables();
  for (const PlannedRange& planned : RangePlan()) {
    const pushfold::Range& range = table.RangeOf(planned.situation);
    EXPECT_EQ(MakeTable(WriteRange(range)), range) << table.TextOf(planned.situation);
  }
}

// Classes not named score 0. For three classes KK (5) goes in before QQ (8), which has to wait for
// the higher pair. 32o comes last in spite of its 7: it is the one class of 169 missing at 168. At
// 167 42o is missing too, though 72o scores less.
TEST(PickRange, TakesTheBestClassesWithoutBreakingThePairs) {
  PerClass advantage{};
  const std::pair<const char*, float> values[] = {{"AA", 9}, {"QQ", 8}, {"32o", 7}, {"AKs", 6}, {"KK", 5}, {"72o", -1}};
  for (const auto& [name, value] : values) advantage[Hand(name).index()] = value;
  EXPECT_EQ(NamesOf(PickRange(advantage, 3)), "AA AKs KK");
  EXPECT_EQ(NamesOf(PickRange(advantage, 4)), "AA AKs KK QQ");
  EXPECT_EQ(NamesOf(PickRange(advantage, 168), false), "32o");
  EXPECT_EQ(NamesOf(PickRange(advantage, 167), false), "42o 32o");
}

TEST(SweepOpponents, CountsTheWeakerHoldingsThatCanBeDealtAlongside) {
  const std::vector<Holding> holdings = HoldingsOn({{Card(1), Card(2), Card(9), Card(22), Card(52)}, 1});
  // Five cards on the board leave 47, which make 47 * 46 / 2 = 1081 holdings.
  ASSERT_EQ(holdings.size(), 1081);
  int checked = 0;
  SweepOpponents<kCategoryCount>(holdings.begin(), holdings.end(), &Holding::category,
                                 [&](const Holding& holding, const auto& opponents) {
                                   // The plain count goes through all holdings again, so only each
                                   // tenth is compared. The counter still rises for the others,
                                   // which lets the last check prove that none was skipped.
                                   if (checked++ % 10 != 0) return;
                                   std::array<std::uint16_t, kCategoryCount> expected{};
                                   for (const Holding& other : holdings) {
                                     // Equal ratings do not count as weaker.
                                     if (other.rating < holding.rating && !other.SharesCardWith(holding))
                                       ++expected[other.category];
                                   }
                                   EXPECT_EQ(opponents, expected);
                                 });
  EXPECT_EQ(checked, 1081);
}

}  // namespace
}  // namespace talvocar::tables
