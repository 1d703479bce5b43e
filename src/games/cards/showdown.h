#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "games/cards/card.h"
#include "games/cards/category.h"
#include "games/cards/rating.h"
#include "games/cards/seeded_generator.h"

namespace talvocar {

/// In Hold'em a seat plays any five of its seven cards; in Omaha exactly two of its four and three of the board.
enum class PokerVariant : std::uint8_t { kHoldem, kOmaha };

inline constexpr int kMaxDealerSeats = 4;
inline constexpr int kMaxHoleCards = 4;

/// The 21 cards of one attempt at a hand of the dealer game.
struct DealerDeal {
  /// The cards that a seat, counted from 0, shows and plays.
  std::span<const Card> HoleCards(int seat, PokerVariant variant) const {
    return std::span(THand[seat]).first(variant == PokerVariant::kOmaha ? kMaxHoleCards : 2);
  }

  /// The board.
  Five TFlop;
  /// The four cards drawn for each seat.
  std::array<std::array<Card, kMaxHoleCards>, kMaxDealerSeats> THand;
};

/// Draws the board, then four cards for each of four seats, from a full deck. It does so whatever the variant and the
/// number of seats, because stored games rely on that order.
DealerDeal DrawDealerDeal(SeededGenerator& generator);

/// Stands for the five board cards alone where a seat is expected.
inline constexpr int kBoardSeat = -1;

struct WinningHand {
  /// Arranged as by `EvalMAIN`. Of a seat's equal fives it is the one with the highest card codes.
  Five five;
  /// Counted from 0, or `kBoardSeat`.
  int seat = 0;
};

/// Who wins a deal, and with what.
struct Showdown {
  /// The winning seats, in the order of `TabWinning`.
  std::vector<int> NumWinningHand() const;
  bool Wins(int seat) const;
  /// No seat beats the board's own five. The dealer game never shows such a deal.
  bool BoardPlays() const { return Wins(kBoardSeat); }

  /// The category of the winning hands.
  Category best = Category::kHighCard;
  /// The hands that share the pot: the highest seat first, the board last.
  std::vector<WinningHand> TabWinning;
};

/// The showdown between the first `seats` seats, in either variant.
Showdown EvalHOLDEM(const DealerDeal& deal, int seats, PokerVariant variant);

}  // namespace talvocar
