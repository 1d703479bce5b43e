/*
 * Checks the best five cards found among six or seven, and the text key that spells them. Chosen
 * hands pin the spelling down; random hands are compared with a plain search, and their order with
 * the order that Rate gives.
 */
#include "odds/rated_hand.h"

#include <gtest/gtest.h>

#include "games/cards/plain_poker.h"
#include "games/cards/rate.h"

namespace talvocar::odds {
namespace {

constexpr DeckKind kFull = DeckKind::kFull;
constexpr DeckKind kShort = DeckKind::kShort;

RatedHand Rated(const std::vector<Card>& cards, DeckKind deck) {
  const std::vector<Place> places(cards.begin(), cards.end());
  return deck == kShort ? FindNutsShortDeck(places) : FindNuts(places);
}

TEST(RatedHand, SpellsItsKey) {
  const struct {
    DeckKind deck;
    const char* cards;
    const char* key;
  } cases[] = {
      {kFull, "Ah 2h 3h 4h 5h Kc 9d", "95A,4A,3A,2A,XA"},  {kFull, "As 2h 3d 4c 5s Kh 9d", "55,4,3,2,1"},
      {kFull, "Qh Jh Th 9h 8h 7h 6h", "9CA,BA,AA,9A,8A"},  {kFull, "6h 6s 6d 7c 8h 9s Td", "5A,9,8,7,6"},
      {kFull, "Ah As Ad Ac Kh 2c 2d", "8X,X,X,X,D"},       {kFull, "Kh Ks Kd Qc Qh Qs 2d", "7D,D,D,C,C"},
      {kFull, "Kh Ks Qd Qc Jh Js 2d", "3D,D,C,C,B"},       {kFull, "Ah Kh 9h 7h 3h 2h Jd", "6XA,DA,9A,7A,3A"},
      {kFull, "As Kd 9c 7h 4s 3d", "1X,D,9,7,4"},          {kShort, "6h 6s 6d 7c 8h 9s Td", "56,6,6,A,9"},
      {kShort, "Ah 9h 8h 7h 6h Kc Jd", "99A,8A,7A,6A,XA"}, {kShort, "Ah 9h 8h 7h 6s Kc Jd", "49,8,7,6,1"},
      {kShort, "Ah 9h 8h 7h 6s Kc Td", "4A,9,8,7,6"},      {kShort, "Kh Ks Kd 6c 6h 8s Jd", "6D,D,D,6,6"},
  };
  // A key is the category code, then five cards, with A to D for ten to king and X for the ace.
  // Flush cards add a suit letter. The same three sixes with 7 to T give a straight in the full
  // deck, "5A,9,8,7,6", but "56,6,6,A,9" in short deck, where three of a kind ranks higher.
  for (const auto& [deck, cards, key] : cases) EXPECT_EQ(Rated(CardsNamed(cards), deck).ComparisonKey(), key) << cards;

  const std::vector<Place> one_missing = {Card(1), Card(2), Card(3), Card(4), std::nullopt, Card(5)};
  // One empty place is enough for the key "0", even with five cards present.
  EXPECT_EQ(FindNuts(one_missing).ComparisonKey(), "0");
}

template <DeckKind kDeck>
void ExpectSameAsPlainSearch() {
  std::mt19937 random(7);
  std::vector<std::pair<PlainValue, Rating>> seen;
  for (int round = 0; round < 4000; ++round) {
    const std::vector<Card> cards = RandomCards(random, round % 4 == 0 ? 6 : 7, kDeck);
    const RatedHand hand = Rated(cards, kDeck);
    PlainValue spelled{hand.code};
    for (int i = 0; i < kHandSize; ++i) {
      spelled[1 + i] = static_cast<int>(std::string_view("-123456789ABCDX").find(hand.five[i][0]));
    }
    // A straight flush spells its low ace X, where a plain straight writes 1. The ace can be last
    // only when it is low, so it becomes 1 as in the plain search.
    if (hand.code == 9 && spelled[5] == 14) spelled[5] = 1;
    ASSERT_EQ(spelled, PlainBestOf(cards, kDeck)) << NamesOf(cards);
    seen.emplace_back(spelled, Rate<kDeck>(CardSet(cards)));
  }
  std::sort(seen.begin(), seen.end());
  // After sorting, comparing neighbours is enough: if the two orders differed anywhere, some
  // neighbouring pair would show it.
  for (std::size_t i = 1; i < seen.size(); ++i) {
    ASSERT_EQ(seen[i - 1].first <=> seen[i].first, seen[i - 1].second <=> seen[i].second);
  }
}

TEST(RatedHand, AgreesWithAPlainSearchInHoldem) { ExpectSameAsPlainSearch<kFull>(); }

TEST(RatedHand, AgreesWithAPlainSearchInShortDeck) { ExpectSameAsPlainSearch<kShort>(); }

}  // namespace
}  // namespace talvocar::odds
