#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace talvocar {

/// The kinds of poker hand, the best first.
enum class Category : std::uint8_t {
  kStraightFlush,
  kFourOfAKind,
  kFullHouse,
  kFlush,
  kStraight,
  kThreeOfAKind,
  kTwoPair,
  kOnePair,
  kHighCard,
};

inline constexpr int kCategoryCount = 9;

/// The category's number in the card games: 0 for a straight flush to 8 for a high card.
constexpr int CombiIndex(Category category) { return static_cast<int>(category); }

/// Whether the suits are part of what makes the hand.
constexpr bool IsSuited(Category category) {
  return category == Category::kStraightFlush || category == Category::kFlush;
}

/// The category's label in the dealer game.
constexpr std::string_view GetHandLib(Category category) {
  constexpr std::array<std::string_view, kCategoryCount> kLabels = {"Straight Flush", "4 of a kind", "Full House",
                                                                    "Flush",          "Straight",    "3 of a kind",
                                                                    "2 pair",         "1 Pair",      "High Card"};
  return kLabels[CombiIndex(category)];
}

/// The category's label in find the nuts and in patience.
constexpr std::string_view GetNutsLib(Category category) {
  if (category == Category::kFourOfAKind) return "4 of the kind";
  if (category == Category::kThreeOfAKind) return "3 of the kind";
  return GetHandLib(category);
}

/// Short deck is played with the 36 cards from six to ace.
enum class DeckKind : std::uint8_t { kFull, kShort };

/// The category's place in that deck's order of hands, 0 for the best. In short deck a flush beats a full house and
/// three of a kind beats a straight.
constexpr int PlaceOf(Category category, DeckKind deck) {
  const bool swapped =
      deck == DeckKind::kShort && category >= Category::kFullHouse && category <= Category::kThreeOfAKind;
  return swapped ? CombiIndex(category) ^ 1 : CombiIndex(category);
}

/// The category at a place, 0 to 8, of that deck's order of hands.
constexpr Category CategoryAt(int place, DeckKind deck) {
  // Swapping twice changes nothing.
  return static_cast<Category>(PlaceOf(static_cast<Category>(place), deck));
}

}  // namespace talvocar
