/*
 * Checks the best five that FindNuts picks from a table of cards, first on chosen tables and then
 * against a search. The search values every five of a random table with PlainValueOf. Both look at
 * the category, the ranks and the list of equal fives.
 */
#include "games/cards/nuts.h"

#include <gtest/gtest.h>

#include "games/cards/plain_poker.h"

namespace talvocar {
namespace {

TEST(FindNuts, NamesTheRanksAndEveryEqualFlush) {
  const struct {
    const char* table;
    const char* label;
    const char* ranks;
    // Filled only for flushes and straight flushes; the order counts too, with clubs and spades
    // ahead of hearts.
    std::vector<std::string> fives;
  } cases[] = {
      {"Ad 2d 3d 4d 5d Kc", "Straight Flush", "5432A", {"5d 4d 3d 2d Ad"}},
      {"Ad 2s 3d 4d 5h Kc", "Straight", "5432A", {}},
      {"9h 8h 7h 6h 5h 4h 9s 8s 7s 6s 5s Kd", "Straight Flush", "98765", {"9s 8s 7s 6s 5s", "9h 8h 7h 6h 5h"}},
      {"Ah Qh 5h 4h 2h As Js Ts 9s 7s Kd Qd 8d 6d 3d 6c", "Flush", "AQ542", {"Ah Qh 5h 4h 2h"}},
      {"Ah Kh 9h 7h 3h Ac Kc 9c 7c 3c 5s 2d", "Flush", "AK973", {"Ac Kc 9c 7c 3c", "Ah Kh 9h 7h 3h"}},
      {"2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah 2s", "Straight Flush", "AKQJT", {"Ah Kh Qh Jh Th"}},
      {"Kh Ks Kd Kc 3h 3s 3d 3c Ah", "4 of the kind", "KKKKA", {}},
      {"Kh Ks Kd Qh Qs Qc Ad Ac 7c", "Full House", "KKKAA", {}},
      {"Kh Ks Kd Qh Qs Qc Jd 2c 7c", "Full House", "KKKQQ", {}},
      {"Kh Ks Kd Qh 2s 7c", "3 of the kind", "KKKQ7", {}},
      {"Kh Ks Qd Qh Js Jc 2d", "2 pair", "KKQQJ", {}},
  };
  for (const auto& expected : cases) {
    const Nuts nuts = FindNuts(CardsNamed(expected.table));
    std::string ranks;
    for (const Rank rank : nuts.ranks()) ranks += LetterOf(rank);
    std::vector<std::string> fives;
    for (const Five& five : nuts.suited_fives()) fives.push_back(NamesOf(five));
    EXPECT_EQ(GetNutsLib(nuts.category()), expected.label) << expected.table;
    EXPECT_EQ(ranks, expected.ranks) << expected.table;
    EXPECT_EQ(fives, expected.fives) << expected.table;
  }
}

void ExpectSameAsPlainSearch(const std::vector<Card>& table) {
  SCOPED_TRACE(NamesOf(table));
  const Nuts nuts = FindNuts(table);
  // CombiIndex is 0 for the strongest category, so it is turned round to make a greater value the
  // better hand: a straight flush gives 9, a high card 1.
  PlainValue found{kCategoryCount - CombiIndex(nuts.category())};
  for (int i = 0; i < kHandSize; ++i) found[1 + i] = ValueOf(nuts.ranks()[i]);
  // In 5432A the ace is low and counts 1. The five needs no check, since an ace comes last after
  // 4, 3, 2 in no other arrangement.
  if (found[4] == 2 && found[3] == 3 && found[2] == 4 && found[5] == 14) found[5] = 1;

  std::size_t equal_fives = 0;
  int mistakes = 0;
  ForEachFive(table, [&](const Five& five) {
    const PlainValue value = PlainValueOf(five);
    if (value == found) ++equal_fives;
    if (value > found || nuts.IsMadeBy(five) != (value == found)) ++mistakes;
  });
  EXPECT_EQ(mistakes, 0);
  // Without this, a claim stronger than anything on the table would pass, as no five would beat
  // it.
  EXPECT_GT(equal_fives, 0);
  EXPECT_EQ(nuts.suited_fives().size(), IsSuited(nuts.category()) ? equal_fives : 0);
}

TEST(FindNuts, AgreesWithAPlainSearchOfEveryFive) {
  std::mt19937 random(1);
  for (int size = 6; size <= 20; ++size) {
    // Twenty cards hold 15504 fives and nine only 126, so larger tables are tried less often.
    const int tables = size <= 9 ? 200 : size <= 14 ? 20 : 4;
    for (int table = 0; table < tables; ++table) ExpectSameAsPlainSearch(RandomCards(random, size));
  }
}

}  // namespace
}  // namespace talvocar
