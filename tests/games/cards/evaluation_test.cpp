/*
 * Checks card codes, the naming and arranging of single hands, and the rating of every five in the
 * deck. The first two tests compare with answers written out by hand. The last one counts the
 * categories, then holds the order of the ratings against PlainValueOf as a second opinion.
 */
#include "games/cards/evaluation.h"

#include <gmock/gmock.h>

#include <map>

#include "games/cards/card_code.h"
#include "games/cards/plain_poker.h"
#include "games/cards/rate.h"

namespace talvocar {
namespace {

using ::testing::ElementsAre;

// Numbers run from the two up to the ace, 13 to a suit: 22 is 13 + 9, the ninth rank of the second
// suit, so a ten is written A and its suit B.
TEST(CardCode, IsTheRankCharacterThenTheSuitCharacter) {
  const Five cards = {Card(1), Card(13), Card(22), Card(38), Card(52)};
  EXPECT_THAT(ReturnFormateHand(cards), ElementsAre("2A", "XA", "AB", "DC", "XD"));
}

TEST(EvalMAIN, NamesTheCategoryAndArrangesTheFiveFromAnyOrder) {
  const struct {
    const char* arranged;
    const char* label;
  } cases[] = {
      {"Ah Kh Qh Jh Th", "Straight Flush"}, {"5h 4h 3h 2h Ah", "Straight Flush"}, {"3c 3d 3s 3h Kd", "4 of a kind"},
      {"4c 4s 4h Kd Kh", "Full House"},     {"Kh 8h 6h 4h 2h", "Flush"},          {"As Kd Qh Jh Tc", "Straight"},
      {"5s 4d 3h 2h Ac", "Straight"},       {"7d 7s 7h Ac 2c", "3 of a kind"},    {"Kc Kh 4d 4s 9c", "2 pair"},
      {"7c 7h 5d 5s Qc", "2 pair"},         {"9d 9s Kh 5c 2c", "1 Pair"},         {"Ah Kd 4c 3c 2c", "High Card"},
  };
  for (const auto& [arranged, label] : cases) {
    Five five = FiveNamed(arranged);
    // next_permutation stops after the highest order, so only a sorted start brings all 120 of
    // them.
    std::sort(five.begin(), five.end());
    do {
      const Evaluation hand = EvalMAIN(five);
      ASSERT_EQ(NamesOf(hand.arranged), arranged);
      ASSERT_EQ(GetHandLib(hand.category()), label);
    } while (std::next_permutation(five.begin(), five.end()));
  }
}

TEST(Rate, AllFivesGiveTheKnownCountsAndTheOrderOfPoker) {
  std::vector<Card> deck;
  for (int id = 1; id <= kDeckSize; ++id) deck.emplace_back(id);
  std::array<int, kCategoryCount> counts{};
  std::map<Rating, Five> examples;
  ForEachFive(deck, [&](const Five& five) {
    const Rating rating = Rate(CardSet(five));
    ++counts[CombiIndex(rating.category())];
    // Renaming the suits turns any five into one that holds two hearts, and a map of them all would be slow to fill.
    if (five[1].suit() == Suit::kHearts) examples.try_emplace(rating, five);
  });
  EXPECT_THAT(counts, ElementsAre(40, 624, 3744, 5108, 10200, 54912, 123552, 1098240, 1302540));
  EXPECT_EQ(examples.size(), 7462);

  // The map runs from the lowest rating up and the comparison is strict, so two ratings for
  // equally strong hands fail here just as a wrong order does.
  PlainValue below{};
  for (const auto& [rating, five] : examples) {
    ASSERT_LT(below, PlainValueOf(five)) << NamesOf(five);
    below = PlainValueOf(five);
  }
}

}  // namespace
}  // namespace talvocar
