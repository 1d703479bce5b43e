#include "games/cards/showdown.h"

#include <algorithm>

#include "games/cards/deck.h"
#include "games/cards/evaluation.h"
#include "games/cards/rate.h"

namespace talvocar {
namespace {

/// Calls `visit` with every five made of two hole cards and three of the board.
template <class Visit>
void WithTwoHoleCards(const Five& board, std::span<const Card> hole, const Visit& visit) {
  for (std::size_t first = 0; first < hole.size(); ++first) {
    for (std::size_t second = first + 1; second < hole.size(); ++second) {
      for (int left = 0; left < kHandSize; ++left) {
        for (int right = left + 1; right < kHandSize; ++right) {
          Five five = board;
          five[left] = hole[first];
          five[right] = hole[second];
          visit(five);
        }
      }
    }
  }
}

/// Calls `visit` with every five made of one hole card and four of the board.
template <class Visit>
void WithOneHoleCard(const Five& board, std::span<const Card> hole, const Visit& visit) {
  for (const Card card : hole) {
    for (int place = 0; place < kHandSize; ++place) {
      Five five = board;
      five[place] = card;
      visit(five);
    }
  }
}

/// A seat's best five among those that use a hole card.
Evaluation BestHandOf(const Five& board, std::span<const Card> hole, PokerVariant variant) {
  Evaluation best;
  const auto consider = [&best](const Five& five) {
    if (Rate(CardSet(five)) < best.rating) return;
    const Evaluation hand = EvalMAIN(five);
    // Equal ratings have equal ranks place by place, so comparing the cards compares their suits.
    if (hand.rating > best.rating || hand.arranged > best.arranged) best = hand;
  };
  WithTwoHoleCards(board, hole, consider);
  if (variant == PokerVariant::kHoldem) WithOneHoleCard(board, hole, consider);
  return best;
}

}  // namespace

DealerDeal DrawDealerDeal(SeededGenerator& generator) {
  Deck deck;
  DealerDeal deal;
  for (Card& card : deal.TFlop) card = deck.TireCarte(generator);
  for (auto& hand : deal.THand) {
    for (Card& card : hand) card = deck.TireCarte(generator);
  }
  return deal;
}

std::vector<int> Showdown::NumWinningHand() const {
  std::vector<int> seats;
  seats.reserve(TabWinning.size());
  for (const WinningHand& hand : TabWinning) seats.push_back(hand.seat);
  return seats;
}

bool Showdown::Wins(int seat) const {
  return std::any_of(TabWinning.begin(), TabWinning.end(), [seat](const auto& hand) { return hand.seat == seat; });
}

Showdown EvalHOLDEM(const DealerDeal& deal, int seats, PokerVariant variant) {
  Showdown showdown;
  Rating top;
  const auto show = [&](const Evaluation& hand, int seat) {
    if (hand.rating < top) return;
    if (hand.rating > top) showdown.TabWinning.clear();
    top = hand.rating;
    showdown.TabWinning.push_back({hand.arranged, seat});
  };
  for (int seat = seats - 1; seat >= 0; --seat) {
    show(BestHandOf(deal.TFlop, deal.HoleCards(seat, variant), variant), seat);
  }
  if (variant == PokerVariant::kHoldem) show(EvalMAIN(deal.TFlop), kBoardSeat);
  showdown.best = top.category();
  return showdown;
}

}  // namespace talvocar
