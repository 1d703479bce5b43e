#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "games/cards/card.h"

namespace talvocar {

/// The card that a player would write as "Ah", "Ts", "9d" or "2c". For texts in the source, not for outside input.
constexpr Card CardNamed(std::string_view name) {
  const std::size_t rank = std::string_view("23456789TJQKA").find(name[0]) + 2;
  const std::size_t suit = std::string_view("hsdc").find(name[1]);
  return {static_cast<Rank>(rank), static_cast<Suit>(suit)};
}

/// The cards of a list such as "Ah Kd 7c", one blank between them.
inline std::vector<Card> CardsNamed(std::string_view names) {
  std::vector<Card> cards;
  for (std::size_t at = 0; at < names.size(); at += 3) cards.push_back(CardNamed(names.substr(at, 2)));
  return cards;
}

}  // namespace talvocar
