/*
 * Lists the five-card boards that differ by more than the names of suits, and the holdings
 * possible on each. CollectBoards() walks through the deck and merges boards by their pattern,
 * counting in `weight` how many each stands for.
 */
#include "tables/boards.h"

#include <algorithm>
#include <map>

#include "games/cards/rate.h"

namespace talvocar::tables {
namespace {

/// The same for all boards that differ only in the names of the suits.
using Pattern = std::array<RankMask, kSuitCount>;

Pattern PatternOf(CardSet cards) {
  Pattern pattern;
  for (const Suit suit : kSuits) pattern[IndexOf(suit)] = cards.RanksIn(suit);
  // Sorting forgets which suit held which ranks, so boards that merely swap hearts and spades
  // become equal.
  std::sort(pattern.begin(), pattern.end());
  return pattern;
}

/// Completes the first `dealt` of `cards` in every way, with rising ids.
void CollectBoards(Five& cards, int dealt, std::map<Pattern, Board>& boards) {
  if (dealt == kHandSize) {
    // The first board of a pattern is kept, and every one, the first included, adds 1: a royal
    // flush ends with weight 4.
    ++boards.try_emplace(PatternOf(CardSet(cards)), Board{cards}).first->second.weight;
    return;
  }
  // Rising ids give each set of cards once instead of in all 120 orders.
  for (int id = dealt == 0 ? 1 : cards[dealt - 1].id() + 1; id <= kDeckSize; ++id) {
    cards[dealt] = Card(id);
    CollectBoards(cards, dealt + 1, boards);
  }
}

}  // namespace

std::vector<Board> DistinctBoards() {
  std::map<Pattern, Board> by_pattern;
  Five cards;
  CollectBoards(cards, 0, by_pattern);
  std::vector<Board> boards;
  boards.reserve(by_pattern.size());
  for (const auto& [pattern, board] : by_pattern) boards.push_back(board);
  return boards;
}

std::vector<Holding> HoldingsOn(const Board& board) {
  const CardSet shown(board.cards);
  std::vector<Holding> holdings;
  for (std::uint8_t first = 1; first <= kDeckSize; ++first) {
    for (std::uint8_t second = first + 1; second <= kDeckSize; ++second) {
      // 47 cards remain, which makes 47 * 46 / 2 = 1,081 pairs.
      if (shown.Has(Card(first)) || shown.Has(Card(second))) continue;
      const Rating rating = Rate(shown | CardSet(Card(first)) | CardSet(Card(second)));
      holdings.push_back({rating, static_cast<std::uint8_t>(CombiIndex(rating.category())),
                          static_cast<std::uint8_t>(HandClass(Card(first), Card(second)).index()), first, second});
    }
  }
  // SweepOpponents() relies on this order. Ties keep the order of their ids.
  std::stable_sort(holdings.begin(), holdings.end(),
                   [](const Holding& a, const Holding& b) { return a.rating < b.rating; });
  return holdings;
}

}  // namespace talvocar::tables
