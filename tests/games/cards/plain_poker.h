#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "games/cards/card_literal.h"
#include "games/cards/rating.h"

// The rules of poker written the slow and obvious way, sharing nothing with the evaluator that they check.

namespace talvocar {

inline Five FiveNamed(std::string_view names) {
  Five five;
  std::copy_n(CardsNamed(names).begin(), kHandSize, five.begin());
  return five;
}

inline std::string NamesOf(std::span<const Card> cards) {
  std::string names;
  for (const Card card : cards) names += {LetterOf(card.rank()), "hsdc"[IndexOf(card.suit())], ' '};
  return names.substr(0, names.size() - 1);
}

/// `count` distinct cards of that deck.
inline std::vector<Card> RandomCards(std::mt19937& random, int count, DeckKind deck = DeckKind::kFull) {
  std::vector<Card> cards;
  for (int id = 1; id <= kDeckSize; ++id) {
    if (deck == DeckKind::kFull || Card(id).rank() >= Rank::kSix) cards.emplace_back(id);
  }
  std::shuffle(cards.begin(), cards.end(), random);
  cards.resize(count);
  return cards;
}

/// The category's strength, 9 to 1, then the ranks in the order in which they decide; a low ace counts 1.
using PlainValue = std::array<int, 1 + kHandSize>;

inline PlainValue PlainValueOf(const Five& five, DeckKind deck = DeckKind::kFull) {
  const bool short_deck = deck == DeckKind::kShort;
  int copies[15] = {};
  bool flush = true;
  for (const Card card : five) {
    ++copies[ValueOf(card.rank())];
    flush = flush && card.suit() == five[0].suit();
  }
  int r[kHandSize] = {};
  for (int group = 4, filled = 0; group >= 1; --group) {
    for (int rank = 14; rank >= 2; --rank) {
      for (int i = 0; copies[rank] == group && i < group; ++i) r[filled++] = rank;
    }
  }
  const int first = copies[r[0]];
  const int second = copies[r[first]];
  if (first == 1 && r[0] == 14 && r[1] == (short_deck ? 9 : 5))
    return {flush ? 9 : short_deck ? 4 : 5, r[1], r[2], r[3], r[4], 1};
  const bool straight = first == 1 && r[0] - r[4] == 4;
  int code = 1;
  if (first == 2) code = second == 2 ? 3 : 2;
  if (first == 3) code = second == 2 ? (short_deck ? 6 : 7) : (short_deck ? 5 : 4);
  if (straight) code = short_deck ? 4 : 5;
  if (flush) code = straight ? 9 : short_deck ? 7 : 6;
  if (first == 4) code = 8;
  return {code, r[0], r[1], r[2], r[3], r[4]};
}

/// Calls `visit` with every five among `cards`, each in the order of `cards`.
template <class Visit>
void ForEachFive(const std::vector<Card>& cards, Visit visit) {
  const Card* const end = cards.data() + cards.size();
  for (const Card* a = cards.data(); a < end; ++a) {
    for (const Card* b = a + 1; b < end; ++b) {
      for (const Card* c = b + 1; c < end; ++c) {
        for (const Card* d = c + 1; d < end; ++d) {
          for (const Card* e = d + 1; e < end; ++e) visit(Five{*a, *b, *c, *d, *e});
        }
      }
    }
  }
}

inline PlainValue PlainBestOf(const std::vector<Card>& cards, DeckKind deck = DeckKind::kFull) {
  PlainValue best{};
  ForEachFive(cards, [&](const Five& five) { best = std::max(best, PlainValueOf(five, deck)); });
  return best;
}

}  // namespace talvocar
