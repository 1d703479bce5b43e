/*
 * Checks how deals are drawn and showdowns judged, first on fixed seeds and chosen boards, then
 * against an exhaustive search. A deal comes from a SeededGenerator, whose state carries over to
 * the next deal, and EvalHOLDEM turns it into a Showdown. PlainHandOf finds the best five by brute
 * force over PlainValueOf and takes only the arrangement of the cards from EvalMAIN. Winners are
 * listed from the highest seat down, with the board last.
 */
#include "games/cards/showdown.h"

#include <gmock/gmock.h>

#include "games/cards/card_code.h"
#include "games/cards/evaluation.h"
#include "games/cards/plain_poker.h"

namespace talvocar {
namespace {

using ::testing::ElementsAre;
constexpr PokerVariant kHoldem = PokerVariant::kHoldem;
constexpr PokerVariant kOmaha = PokerVariant::kOmaha;

TEST(DealerDeal, DrawsTheBoardThenFourCardsForEverySeat) {
  SeededGenerator generator{1000};
  const DealerDeal deal = DrawDealerDeal(generator);
  std::vector<int> ids;
  for (const Card card : deal.TFlop) ids.push_back(card.id());
  for (const auto& hand : deal.THand) {
    for (const Card card : hand) ids.push_back(card.id());
  }
  // Five board cards and four for each of four seats make 21 ids, although the showdown below has
  // two Hold'em seats.
  EXPECT_THAT(ids, ElementsAre(36, 1, 8, 49, 27, 2, 39, 17, 33, 45, 3, 18, 34, 32, 6, 51, 50, 7, 38, 15, 11));
  EXPECT_THAT(EvalHOLDEM(deal, 2, kHoldem).NumWinningHand(), ElementsAre(0));
}

TEST(DealerDeal, AnAttemptGoesOnWhereTheDiscardedOneStopped) {
  SeededGenerator generator{1134};
  EXPECT_TRUE(EvalHOLDEM(DrawDealerDeal(generator), 2, kHoldem).BoardPlays());
  const DealerDeal deal = DrawDealerDeal(generator);
  EXPECT_EQ(NamesOf(deal.TFlop), "Qs Qh Td 6d 2c");
  EXPECT_EQ(NamesOf(deal.HoleCards(0, kHoldem)), "Ah 6c");
  EXPECT_FALSE(EvalHOLDEM(deal, 2, kHoldem).BoardPlays());

  SeededGenerator counted{1134};
  // Two deals place 42 cards, so ten of these 52 steps placed none.
  for (int step = 0; step < 52; ++step) counted.RandomSeed();
  EXPECT_EQ(generator.seed, counted.seed);
}

// A seat wins only with a card of its own in the five. On 5h 6s 7d 8c 9h, seat 1's 9s remakes the
// straight and wins beside the board, while seat 0's Qd 2c add nothing and leave it out.
TEST(Showdown, JudgesTheDealsThatCatchDealersOut) {
  const struct {
    const char* board;
    std::vector<const char*> hands;
    std::vector<int> winners;
    const char* first_five;
  } cases[] = {
      {"Ah Kh Qh Jh Th", {"2c 3c", "As Ad"}, {kBoardSeat}, "Ah Kh Qh Jh Th"},
      {"5h 6s 7d 8c 9h", {"Td 2c", "As Ad"}, {0}, "Td 9h 8c 7d 6s"},
      {"5h 6s 7d 8c 9h", {"Qd 2c", "9s 3d"}, {1, kBoardSeat}, "9s 8c 7d 6s 5h"},
      {"Kh Ks 4d 4c Th", {"As 2c", "9d 3s"}, {0}, "Ks Kh 4c 4d As"},
      {"Kh Ks 4d 4c Th", {"9c 3c", "9d 3s"}, {kBoardSeat}, "Ks Kh 4c 4d Th"},
      {"2h 7s 9d Jc 4h", {"As Kc", "Ad Kh"}, {1, 0}, "Ad Kh Jc 9d 7s"},
      {"5h 6s 7d 8c Kh", {"9d 2c", "9s 3d", "9c 3h"}, {2, 1, 0}, "9c 8c 7d 6s 5h"},
      // Omaha: four hearts in hand make no flush, three aces only a pair, and the board never plays.
      {"2h 7h 9d Jc 4s", {"Ah Kh Qh 6h", "2c Kd Qd 6d"}, {1}, "2c 2h Kd Jc 9d"},
      {"2h 7h 9d Jc 4s", {"Ah As Ad 6h", "2c 7d Qd 6d"}, {1}, "7d 7h 2c 2h Jc"},
      {"5h 6s 7d 8c 9h", {"Td Ac 2c 2d", "Ks Kd Qs 3d"}, {1}, "Kd Ks 9h 8c 7d"},
  };
  for (const auto& [board, hands, winners, first_five] : cases) {
    DealerDeal deal{FiveNamed(board)};
    for (std::size_t seat = 0; seat < hands.size(); ++seat) {
      const std::vector<Card> hole = CardsNamed(hands[seat]);
      std::copy(hole.begin(), hole.end(), deal.THand[seat].begin());
    }
    // The first hand's length picks the variant for the whole case, so its hands must all be of
    // one size.
    const PokerVariant variant = CardsNamed(hands[0]).size() == 4 ? kOmaha : kHoldem;
    const Showdown showdown = EvalHOLDEM(deal, static_cast<int>(hands.size()), variant);
    EXPECT_EQ(showdown.NumWinningHand(), winners) << board << " / " << hands[0];
    EXPECT_EQ(NamesOf(showdown.TabWinning.front().five), first_five);
  }
}

/// The value and the codes of the best five that a seat, or the board, may play.
std::pair<PlainValue, std::vector<std::string>> PlainHandOf(const DealerDeal& deal, int seat, PokerVariant variant) {
  std::vector<Card> cards(deal.TFlop.begin(), deal.TFlop.end());
  if (seat != kBoardSeat) {
    for (const Card card : deal.HoleCards(seat, variant)) cards.push_back(card);
  }
  const CardSet board(deal.TFlop);
  std::pair<PlainValue, std::vector<std::string>> best;
  ForEachFive(cards, [&](const Five& five) {
    const auto from_board = std::count_if(five.begin(), five.end(), [&](Card card) { return board.Has(card); });
    // Omaha takes exactly three cards from the board, which 60 of the 126 fives do. The board seat
    // then has no hand, and its value stays all zeros, below any real one. In Hold'em the
    // all-board five counts for the board alone, leaving a seat 20 of its 21.
    if (variant == kOmaha ? from_board != 3 : (from_board == 5) != (seat == kBoardSeat)) return;
    const PlainValue value = PlainValueOf(five);
    // Among fives of equal value the greatest list of codes is kept, which settles the cards to
    // expect when several fives tie.
    if (value >= best.first) best = std::max(best, {value, ReturnFormateHand(EvalMAIN(five).arranged)});
  });
  return best;
}

TEST(Showdown, AgreesWithAPlainSearchOfEveryFive) {
  SeededGenerator generator{4242};
  for (int round = 0; round < 400; ++round) {
    const DealerDeal deal = DrawDealerDeal(generator);
    const PokerVariant variant = round % 2 == 0 ? kHoldem : kOmaha;
    // The variant follows the round's parity and the seats its remainder by three, so six rounds
    // cover every pairing.
    const int seats = 2 + round % 3;
    const Showdown showdown = EvalHOLDEM(deal, seats, variant);
    // The first winner's value serves as the top, and the loop below then proves that no seat
    // beats it.
    const PlainValue top = PlainValueOf(showdown.TabWinning.front().five);
    // Stronger categories have lower indices, whereas PlainValue counts strength upward.
    ASSERT_EQ(CombiIndex(showdown.best), kCategoryCount - top[0]);
    auto winner = showdown.TabWinning.begin();
    for (int seat = seats - 1; seat >= kBoardSeat; --seat) {
      const auto [value, codes] = PlainHandOf(deal, seat, variant);
      ASSERT_LE(value, top) << "round " << round;
      ASSERT_EQ(showdown.Wins(seat), value == top) << "round " << round;
      if (value != top) continue;
      // The iterator moves on only at a winner, so this checks the order of TabWinning as well as
      // the cards.
      ASSERT_EQ(ReturnFormateHand(winner++->five), codes) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace talvocar
