/*
 * Works out which cards make up the winning hand on the board, and where the winners' hole cards
 * go. `PlanWinningDisplay` marks the board cards that play and gives each playing hole card the
 * place of one that does not. `SpotsOf` then turns those places into positions and scales, one for
 * each substitution and in the same order. Both only compute, and leave the moving to the caller.
 */
#include "games/dealer/winning_display.h"

#include <algorithm>

#include "art/cards.h"

namespace talvocar::dealer {
namespace {

/// Between the cards that share a place: as between the hole cards of an Omaha seat.
constexpr double kSharingPitch = art::kCardIndexWidth + 2;
/// Keeps a tilted card's rim on the stage.
constexpr double kEdgeRoom = art::kCardRimReach + 3;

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
    // With two nines on the board, a straight marks only the first, so the second leaves its place
    // to a hole card.
    const bool first_of_rank = !HoldsRank(std::span(board).first(place), rank);
    plays[place] = GoesByRank(hand, variant) ? first_of_rank && HoldsRank(best, rank) : Holds(best, board[place]);
  }
  return plays;
}

bool HoleCardPlays(Card card, const Five& five, const Hand& hand, PokerVariant variant) {
  if (!GoesByRank(hand, variant)) return Holds(five, card);
  // A nine in the hand does not play when the board has a nine, even if the evaluated five names
  // the one in the hand.
  return HoldsRank(five, card.rank()) && !HoldsRank(hand.deal.TFlop, card.rank());
}

}  // namespace

WinningDisplay PlanWinningDisplay(const Hand& hand, PokerVariant variant) {
  WinningDisplay display{BoardCardsThatPlay(hand, variant), {}};
  for (const WinningHand& winner : hand.showdown.TabWinning) {
    const auto cards = hand.deal.HoleCards(winner.seat, variant);
    // Starts again for each winner, so the winners of a split pot share the same places.
    int place = 0;
    for (int card = 0; card < std::ssize(cards); ++card) {
      if (!HoleCardPlays(cards[card], winner.five, hand, variant)) continue;
      while (place < std::ssize(display.plays) && display.plays[place]) ++place;
      // A pair in the hand can offer one card too many. With 5 7 8 9 K on the board and two sixes
      // in the hand, the first six takes the king's place and the second finds none left.
      if (place < std::ssize(display.plays)) display.substitutions.push_back({winner.seat, card, place++});
    }
  }
  return display;
}

std::vector<Spot> SpotsOf(const WinningDisplay& display, const std::array<Point, 5>& places) {
  constexpr double kHalfCard = art::kCardWidth / 2;
  std::vector<Spot> spots(display.substitutions.size());
  double free_from = kStage.x + kEdgeRoom;  // where the rank and suit of the card on the left end
  for (std::size_t place = 0; place < places.size(); ++place) {
    std::vector<std::size_t> sharing;  // the top winner first
    for (std::size_t index = 0; index < spots.size(); ++index) {
      if (display.substitutions[index].board_place == static_cast<int>(place)) sharing.push_back(index);
    }
    const Point at = places[place];
    if (sharing.empty()) {
      // A place that no hole card takes keeps its board card at full size, and the next cards may
      // cover all of it but its index.
      free_from = at.x - kHalfCard + art::kCardIndexWidth;
      continue;
    }
    // Sharing cards may reach as far as the left edge of the next place, or close to the edge of
    // the stage after the last.
    const double up_to = place + 1 < places.size() ? places[place + 1].x - kHalfCard : kStage.right() - kEdgeRoom;
    const double full_width = static_cast<double>(sharing.size() - 1) * kSharingPitch + art::kCardWidth;
    // Shrinks the row only when it is wider than the room: a row of 200 in a room of 160 gets 0.8.
    const double scale = std::min(1.0, (up_to - free_from) / full_width);
    // The centre of the rightmost card when the row starts exactly at `free_from`.
    const double lowest = free_from + (full_width - kHalfCard) * scale;
    // Keeps the top winner's card on the place itself where it can, and otherwise pushes it right
    // to make room for the others. A shrunk row fills the room exactly, so both limits then agree.
    const double top = std::min(std::max(at.x, lowest), up_to - kHalfCard * scale);
    for (std::size_t layer = 0; layer < sharing.size(); ++layer) {
      // Each further winner lies one pitch to the left, with its index in view.
      spots[sharing[layer]] = {{top - static_cast<double>(layer) * kSharingPitch * scale, at.y}, scale};
    }
    free_from = top + (art::kCardIndexWidth - kHalfCard) * scale;
  }
  return spots;
}

}  // namespace talvocar::dealer
