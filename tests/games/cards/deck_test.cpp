/*
 * Checks that a deck deals distinct cards and leaves out the ace of clubs, and that CanDeal
 * refuses seeds from which the generator cannot reach enough cards.
 */
#include "games/cards/deck.h"

#include <gtest/gtest.h>

#include <set>

namespace talvocar {
namespace {

TEST(Deck, DealsEveryCardButTheAceOfClubsOnce) {
  SeededGenerator generator{1000};
  Deck deck;
  std::set<Card> dealt;
  for (int draw = 0; draw < kDeckSize - 1; ++draw) dealt.insert(deck.TireCarte(generator));
  EXPECT_EQ(dealt.size(), kDeckSize - 1);
  EXPECT_FALSE(dealt.contains(Card(Rank::kAce, Suit::kClubs)));
}

TEST(CanDeal, RefusesZeroAndTheShortCycle) {
  EXPECT_FALSE(CanDeal(0));
  SeededGenerator generator{11037744};
  std::set<int> cards;
  // Thirty-one draws bring the seed back to its start and yield only 16 different cards, while a
  // full deal needs 51, so each seed met on the way must be refused.
  for (int step = 0; step < 31; ++step) {
    cards.insert(generator.KwRandomSeed(1, kDeckSize));
    EXPECT_FALSE(CanDeal(generator.seed));
  }
  EXPECT_EQ(generator.seed, 11037744);
  EXPECT_EQ(cards.size(), 16);
}

TEST(CanDeal, AcceptsTheSeedsOfFreePlayAndTheExtremes) {
  for (std::int32_t seed = 1000; seed <= 90000; ++seed) ASSERT_TRUE(CanDeal(seed)) << seed;
  for (const std::int32_t seed : {1, -1, INT32_MAX, INT32_MIN, 11037745}) EXPECT_TRUE(CanDeal(seed)) << seed;
}

}  // namespace
}  // namespace talvocar
