#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "games/cards/card.h"

namespace talvocar {

/// A set of ranks, one bit each with the two lowest. Of two masks with as many bits, the greater holds the better
/// ranks.
using RankMask = std::uint32_t;

inline constexpr RankMask kEveryRank = (1U << kRankCount) - 1;

constexpr RankMask MaskOf(Rank rank) { return 1U << (ValueOf(rank) - 2); }

/// `ranks` must not be empty.
constexpr Rank HighestOf(RankMask ranks) { return static_cast<Rank>(std::bit_width(ranks) + 1); }

/// A set of cards in one word: a `RankMask` for each suit, 16 bits apart.
class CardSet {
 public:
  constexpr CardSet() = default;
  constexpr explicit CardSet(Card card) : bits_(std::uint64_t{MaskOf(card.rank())} << ShiftOf(card.suit())) {}
  constexpr explicit CardSet(std::span<const Card> cards) {
    for (const Card card : cards) Add(card);
  }

  constexpr void Add(Card card) { bits_ |= CardSet(card).bits_; }
  constexpr bool Has(Card card) const { return (bits_ & CardSet(card).bits_) != 0; }
  constexpr RankMask RanksIn(Suit suit) const { return static_cast<std::uint16_t>(bits_ >> ShiftOf(suit)); }

  /// Whether five cards or more share a suit. It counts the four suits at once.
  constexpr bool HasFlush() const {
    std::uint64_t counts = bits_ - ((bits_ >> 1U) & 0x5555'5555'5555'5555U);
    counts = (counts & 0x3333'3333'3333'3333U) + ((counts >> 2U) & 0x3333'3333'3333'3333U);
    // The product gathers a suit's four digits in its top one. A count is at most 13, so nothing carries.
    counts = (counts * 0x1111U >> 12U) & 0x000F'000F'000F'000FU;
    return ((counts + 0x000B'000B'000B'000BU) & 0x0010'0010'0010'0010U) != 0;
  }

  friend constexpr CardSet operator|(CardSet a, CardSet b) {
    a.bits_ |= b.bits_;
    return a;
  }
  constexpr bool operator==(const CardSet&) const = default;

 private:
  static constexpr int ShiftOf(Suit suit) { return 16 * IndexOf(suit); }

  std::uint64_t bits_ = 0;
};

}  // namespace talvocar
