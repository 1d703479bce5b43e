/*
 * Checks how wins, ties and hand categories are counted over the turns and rivers still to come,
 * and when a table is ready to be counted. Tables with totals that can be worked out by hand come
 * first. Random tables are then counted both by CalcHandValue and by the plain loops of
 * PlainCount, and the two results must agree in deals, wins, ties and categories, for the full and
 * the short deck.
 */
#include "odds/enumeration.h"

#include <gmock/gmock.h>

#include <random>
#include <string>
#include <vector>

#include "games/cards/plain_poker.h"
#include "games/cards/rate.h"
#include "odds/table_literal.h"

namespace talvocar::odds {
namespace {

using ::testing::ElementsAre;

/// The deals, then each hand's wins and ties, with a star on the favourite.
std::string Summary(const StreetCounts& street) {
  std::string text = std::to_string(street.deals) + ":";
  for (int hand = 0; hand < kHandCount; ++hand) {
    text += " " + std::to_string(street.hands[hand].wins) + "/" + std::to_string(street.hands[hand].ties);
    if (hand == street.Favourite()) text += "*";
  }
  return text;
}

TEST(CalcHandValue, CountsWinsAndTiesByTheTurnAndByTheRiver) {
  // Two hands and a flop leave 52 - 4 - 3 = 45 turns and 45 * 44 / 2 = 990 rivers, as the order of
  // the last two cards does not matter; with the turn given, it is one deal and 44 rivers. The
  // star follows wins alone and goes to the first hand when they are equal, so in a table of
  // nothing but ties it can stand at an empty hand.
  const struct {
    Table table;
    const char* turn;
    const char* river;
    DeckKind deck = DeckKind::kFull;
  } cases[] = {
      {TableNamed({"As Ah", "Ks Kh"}, "2d 7c 9h"), "45: 43/0* 2/0 0/0", "990: 907/0* 83/0 0/0"},
      {TableNamed({"As Ah", "Ks Kh"}, "2d 7c 9h Kd"), "1: 0/0 1/0* 0/0", "44: 2/0 42/0* 0/0"},
      {TableNamed({"Ah Kh"}, "Qh Jh 2c"), "47: 47/0* 0/0 0/0", "1081: 1081/0* 0/0 0/0"},
      {TableNamed({"Ac Kd", "Ad Kc", "7s 2h"}, "Ah Ks 9d"), "43: 0/43* 0/43 0/0", "903: 0/897 0/897 6/0*"},
      {TableNamed({"", "Ac Kd", "Ad Kc"}, "Ah Ks 9d"), "45: 0/0* 0/45 0/45", "990: 0/0* 0/990 0/990"},
      {TableNamed({"2c 3c", "2d 3d", "2s 3s"}, "Ah Kh Qh Jh"), "1: 0/1* 0/1 0/1", "42: 0/42* 0/42 0/42"},
      {TableNamed({"", "Ah 2h", "Kc Kd"}, "3h 4h 9c", "5h Qs"), "43: 0/0 14/0 29/0*", "903: 0/0 484/0* 419/0"},
      {TableNamed({"As Ks", "Qh Qd"}, "6c 7d 8h"), "29: 10/0 19/0* 0/0", "406: 187/28 191/28* 0/0", DeckKind::kShort},
  };
  // Two turn counts worked out: with 5h dead, Ah 2h overtakes the kings on eight hearts, three
  // aces and three fives, 14 of 43. In short deck, As Ks passes the queens on three aces, three
  // kings and the four nines, 10 of 29, because the ace also serves as the low end of a straight
  // up to the nine.
  for (const auto& [table, turn, river, deck] : cases) {
    const Counts counts = CalcHandValue(table, deck);
    EXPECT_EQ(Summary(counts.turn), turn);
    EXPECT_EQ(Summary(counts.river), river);
  }
}

// A hand is counted once per deal, under its best category, with the highest category of the
// deck's game in slot 0. The slots of a hand therefore add up to the deals: 1 + 27 + 68 + 382 +
// 512 = 990.
TEST(CalcHandValue, CountsCategoriesInTheOrderOfTheGame) {
  // Both pairs end alike: four of a kind, full house, three of a kind, two pair or one pair, never better.
  const Counts pairs = CalcHandValue(TableNamed({"As Ah", "Ks Kh"}, "2d 7c 9h"), DeckKind::kFull);
  // The 27 full houses are one of two aces with one of nine cards that pair the board, 18, and two
  // more cards of one board rank, 3 * 3 = 9.
  for (const HandCounts& hand : {pairs.river.hands[0], pairs.river.hands[1]}) {
    EXPECT_THAT(hand.categories, ElementsAre(0, 1, 27, 0, 0, 68, 382, 512, 0));
  }

  // The five of hearts is dead, so the ace and two of hearts never make their straight flush.
  const Counts dead = CalcHandValue(TableNamed({"", "Ah 2h", "Kc Kd"}, "3h 4h 9c", "5h Qs"), DeckKind::kFull);
  EXPECT_EQ(dead.turn.hands[1].categories[0] + dead.river.hands[1].categories[0], 0);

  // The ten of hearts with any of 46 other cards gives the 46 straight flushes on the river. The
  // 332 flushes are two of the other eight hearts, 28, or one of them with one of 38 cards of
  // other suits, 304.
  const Counts draw = CalcHandValue(TableNamed({"Ah Kh"}, "Qh Jh 2c"), DeckKind::kFull);
  EXPECT_THAT(draw.turn.hands[0].categories, ElementsAre(1, 0, 0, 8, 3, 0, 0, 14, 21));
  EXPECT_THAT(draw.river.hands[0].categories, ElementsAre(46, 0, 0, 332, 108, 13, 78, 315, 189));
  EXPECT_THAT(draw.river.hands[1].categories, ::testing::Each(0));

  // Of 31 turns: the ten of hearts, four more hearts, three more tens, and 14 that pair a card.
  const Counts short_draw = CalcHandValue(TableNamed({"Ah Kh"}, "Qh Jh 6c"), DeckKind::kShort);
  // Here flushes stand in slot 2, above full houses, and straights in slot 5, below three of a
  // kind.
  EXPECT_THAT(short_draw.turn.hands[0].categories, ElementsAre(1, 0, 4, 0, 0, 3, 0, 14, 9));
}

/// The same counts, the slow way: every turn and river dealt in turn, each hand rated whole.
template <DeckKind kDeck>
Counts PlainCount(const Table& table) {
  std::vector<Card> free;
  for (int id = 1; id <= kDeckSize; ++id) {
    const Card card(id);
    if (!table.UsedCards().Has(card) && card.rank() >= LowestRank(kDeck)) free.push_back(card);
  }
  const auto deal = [&](CardSet board, StreetCounts& street) {
    // An empty hand keeps the default Rating, which has to be lower than that of a real hand: a
    // lone hand then wins every deal, and the empty ones neither win nor tie.
    std::array<Rating, kHandCount> ratings{};
    for (int hand = 0; hand < kHandCount; ++hand) {
      if (!table.IsComplete(hand)) continue;
      ratings[hand] = Rate<kDeck>(board | CardsIn(table.TabHands[hand]));
      ++street.hands[hand].categories[kCategoryCount - ratings[hand].code()];
    }
    for (int hand = 0; hand < kHandCount; ++hand) {
      // The rival is the better of the other two hands, so two equal hands that both lose to the
      // third get no tie.
      const Rating rival = std::max(ratings[(hand + 1) % kHandCount], ratings[(hand + 2) % kHandCount]);
      street.hands[hand].wins += ratings[hand] > rival ? 1 : 0;
      street.hands[hand].ties += ratings[hand] == rival ? 1 : 0;
    }
    ++street.deals;
  };
  Counts counts;
  const CardSet flop = CardsIn(table.flop());
  if (table.turn()) {
    const CardSet turn(*table.turn());
    deal(flop | turn, counts.turn);
    for (const Card river : free) deal(flop | turn | CardSet(river), counts.river);
  } else {
    for (std::size_t i = 0; i < free.size(); ++i) {
      deal(flop | CardSet(free[i]), counts.turn);
      // Starting at i + 1 deals each pair of cards once, not once in either order.
      for (std::size_t j = i + 1; j < free.size(); ++j) deal(flop | CardSet(free[i]) | CardSet(free[j]), counts.river);
    }
  }
  return counts;
}

void ExpectSameCounts(const StreetCounts& fast, const StreetCounts& plain, const std::string& table) {
  EXPECT_EQ(fast.deals, plain.deals) << table;
  for (int hand = 0; hand < kHandCount; ++hand) {
    EXPECT_EQ(fast.hands[hand].wins, plain.hands[hand].wins) << table << " hand " << hand;
    EXPECT_EQ(fast.hands[hand].ties, plain.hands[hand].ties) << table << " hand " << hand;
    EXPECT_EQ(fast.hands[hand].categories, plain.hands[hand].categories) << table << " hand " << hand;
  }
}

template <DeckKind kDeck>
void ExpectSameAsPlainCountOnRandomTables() {
  std::mt19937 random(kDeck == DeckKind::kFull ? 7 : 8);
  for (int round = 0; round < 150; ++round) {
    // Every third table has a flop of one suit, where flushes and straight flushes come often.
    std::vector<Card> cards = RandomCards(random, 13, kDeck);
    if (round % 3 == 0) {
      const Suit suit = cards[0].suit();
      // The cards of the suit go to the front, then the first three move to the end, where the
      // flop is taken from. Further ones now lead and fall to the first hand, which is what brings
      // the flushes. If the suit came fewer than three times, other suits fill up the flop.
      std::stable_partition(cards.begin(), cards.end(), [suit](Card card) { return card.suit() == suit; });
      std::rotate(cards.begin(), cards.begin() + kFlopSize, cards.end());
    }
    Table table;
    const int hands = 1 + round % kHandCount;
    auto next = cards.begin();
    for (int hand = 0; hand < hands; ++hand) table.TabHands[hand] = {*next++, *next++};
    // The flop is read from the back while hands, turn and dead cards are drawn from the front, so
    // the front may use at most ten of the 13 cards.
    for (int place = 0; place < kFlopSize; ++place) table.TabBoard[place] = cards.end()[-1 - place];
    if (round % 2 == 1) table.TabBoard[kFlopSize] = *next++;
    for (int dead = 0; dead < round % (kDeadCount + 1); ++dead) table.TabFlash[dead] = *next++;
    const std::string names =
        NamesOf(std::vector(cards.begin(), next)) + " / " + NamesOf({cards.end() - 3, cards.end()});

    const Counts fast = CalcHandValue(table, kDeck);
    const Counts plain = PlainCount<kDeck>(table);
    ExpectSameCounts(fast.turn, plain.turn, names);
    ExpectSameCounts(fast.river, plain.river, names);
  }
}

TEST(CalcHandValue, CountsAsDealingEveryCardInTurnWould) {
  ExpectSameAsPlainCountOnRandomTables<DeckKind::kFull>();
  ExpectSameAsPlainCountOnRandomTables<DeckKind::kShort>();
}

TEST(Table, IsReadyWithAFlopAndWholeHandsOnly) {
  EXPECT_TRUE(TableNamed({"", "", "As Ah"}, "2d 7c 9h").IsReady());
  EXPECT_FALSE(TableNamed({}, "2d 7c 9h").IsReady());
  // A single card in the third hand spoils the table, although two hands are whole.
  EXPECT_FALSE(TableNamed({"As Ah", "Ks Kh", "Qs"}, "2d 7c 9h").IsReady());
  Table gap_in_the_flop = TableNamed({"As Ah"}, "2d 7c 9h Kd");
  // Three board cards remain, but one of them is the turn, so counting the cards would not be
  // enough.
  gap_in_the_flop.TabBoard[1].reset();
  EXPECT_FALSE(gap_in_the_flop.IsReady());
}

}  // namespace
}  // namespace talvocar::odds
