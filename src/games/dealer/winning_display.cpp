#include "games/dealer/winning_display.h"

#include <algorithm>

namespace talvocar::dealer {
namespace {

bool Holds(const Five& cards, Card card) { return std::ranges::find(cards, card) != cards.end(); }

bool HoldsRank(std::span<const Card> cards, Rank rank) {
  return std::ranges::find(cards, rank, &Card::rank) != cards.end();
}

/// In a Hold'em straight any card of a rank will do, so the board's are preferred. Elsewhere the very cards count.
bool GoesByRank(const Hand& hand, PokerVariant variant) {
  return variant == PokerVariant::kHoldem && hand.showdown.best == Category::kStraight;
}

std::array<bool, 5> BoardCardsThatPlay(const Hand& hand, PokerVariant variant) {
  const Five& board = hand.deal.TFlop;
  const Five& best = hand.showdown.TabWinning.front().five;
  std::array<bool, 5> plays{};
  for (std::size_t place = 0; place < board.size(); ++place) {
    const Rank rank = board[place].rank();
    const bool first_of_rank = !HoldsRank(std::span(board).first(place), rank);
    plays[place] = GoesByRank(hand, variant) ? first_of_rank && HoldsRank(best, rank) : Holds(best, board[place]);
  }
  return plays;
}

bool HoleCardPlays(Card card, const Five& five, const Hand& hand, PokerVariant variant) {
  if (!GoesByRank(hand, variant)) return Holds(five, card);
  return HoldsRank(five, card.rank()) && !HoldsRank(hand.deal.TFlop, card.rank());
}

}  // namespace

WinningDisplay PlanWinningDisplay(const Hand& hand, PokerVariant variant) {
  WinningDisplay display{BoardCardsThatPlay(hand, variant), {}};
  for (const WinningHand& winner : hand.showdown.TabWinning) {
    const auto cards = hand.deal.HoleCards(winner.seat, variant);
    int place = 0;
    for (int card = 0; card < std::ssize(cards); ++card) {
      if (!HoleCardPlays(cards[card], winner.five, hand, variant)) continue;
      while (place < std::ssize(display.plays) && display.plays[place]) ++place;
      if (place < std::ssize(display.plays)) display.substitutions.push_back({winner.seat, card, place++});
    }
  }
  return display;
}

}  // namespace talvocar::dealer
