/*
 * Checks the pre-flop table through relations that must hold between its entries, then through a
 * few known texts. Shares are whole numbers in hundredths of a percent, so 3 reads as 0.03%.
 */
#include "pushfold/equity_table.h"

#include <gtest/gtest.h>

#include <numeric>

#include "pushfold/hand_names.h"

namespace talvocar::pushfold {
namespace {

TEST(EquityTable, EveryClassHasAConsistentRecord) {
  const EquityTable table = CreateTablePeflop();
  for (const HandClass hand : kHandClasses) {
    SCOPED_TRACE(NameOf(hand));
    const Equity& equity = table[hand];
    EXPECT_NEAR(std::accumulate(equity.hand.begin(), equity.hand.end(), 0), kAllDeals, 10);
    EXPECT_NEAR(std::accumulate(equity.opponent.begin(), equity.opponent.end(), 0), kAllDeals, 10);
    // Checks both directions: a pair can never end as a mere high card, and any other class
    // sometimes does.
    EXPECT_EQ(equity.hand[CombiIndex(Category::kHighCard)] == 0, hand.pair());
    if (hand.pair()) continue;
    // Four of a kind and full houses depend only on holding two different ranks, not on which ones
    // or on their suits, so one number fits each unpaired class.
    EXPECT_NEAR(equity.hand[CombiIndex(Category::kFourOfAKind)], 13, 1);
    EXPECT_NEAR(equity.hand[CombiIndex(Category::kFullHouse)], 222, 1);
    // Swapping row and column gives the same ranks with the other suitedness: AKs is compared with
    // AKo, and the suited hand must win more.
    EXPECT_EQ(equity.win > table[HandClass::At(hand.column(), hand.row())].win, hand.suited());
    // The next check compares with the next lower second card, AKs with AQs, and there is none
    // below a two.
    if (hand.low() == Rank::kTwo) continue;
    EXPECT_GT(equity.win, table[HandClass(hand.high(), RankAt(LineOf(hand.low()) + 1), hand.suited())].win);
  }
}

TEST(EquityTable, ARandomHandWinsAsOftenAsItLoses) {
  const EquityTable table = CreateTablePeflop();
  int lead = 0;
  for (const HandClass hand : kHandClasses) {
    // Weighs each class by its number of card combinations: 13 pairs of 6, 78 suited classes of 4
    // and 78 offsuit ones of 12 make 1326. Over all of them, wins and losses must cancel out.
    lead += (hand.pair() ? 6 : hand.suited() ? 4 : 12) * (table[hand].win - table[hand].loss());
  }
  EXPECT_NEAR(lead / 1326.0, 0, 0.5);
}

TEST(EquityTable, ReadsToTheHundredthWithoutTrailingZeros) {
  const EquityTable table = CreateTablePeflop();
  // Win, tie and loss make up 100% in each row, as in 84.94 + 0.55 + 14.51 for AA.
  const std::pair<const char*, const char*> cases[] = {{"AA", "84.94% 0.55% 14.51%"},
                                                       {"AKs", "66.23% 1.65% 32.12%"},
                                                       {"AKo", "64.51% 1.7% 33.79%"},
                                                       {"KTs", "60.6% 2.4% 37%"},
                                                       {"72o", "31.72% 5.74% 62.54%"}};
  for (const auto& [name, texts] : cases) {
    const Equity& equity = table[Hand(name)];
    EXPECT_EQ(EquityText(equity.win) + " " + EquityText(equity.tie) + " " + EquityText(equity.loss()), texts);
  }
  // The zero behind the point has to stay, or 3 would read as 0.3%.
  EXPECT_EQ(EquityText(3), "0.03%");
  EXPECT_EQ(EquityText(0), "0%");
}

}  // namespace
}  // namespace talvocar::pushfold
