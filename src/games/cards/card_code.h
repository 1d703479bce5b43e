#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/cards/card.h"

namespace talvocar {

/// A rank as a character whose plain order is the order of ranks: '2' to '9', 'A' (ten), 'B', 'C', 'D', 'X' (ace).
constexpr char RankCharacter(Rank rank) { return "23456789ABCDX"[ValueOf(rank) - 2]; }

/// A card as a text that sorts by rank: its rank character, then 'A' to 'D' for hearts, spades, diamonds and clubs.
inline std::string CardCode(Card card) { return {RankCharacter(card.rank()), "ABCD"[IndexOf(card.suit())]}; }

/// The code of each card, in the same order.
inline std::vector<std::string> ReturnFormateHand(std::span<const Card> cards) {
  std::vector<std::string> codes;
  codes.reserve(cards.size());
  for (const Card card : cards) codes.push_back(CardCode(card));
  return codes;
}

}  // namespace talvocar
