#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>

namespace talvocar {

enum class Suit : std::uint8_t { kHearts, kSpades, kDiamonds, kClubs };

/// A rank's number is its value in play: 2 to 14, the ace high.
enum class Rank : std::uint8_t {
  kTwo = 2,
  kThree,
  kFour,
  kFive,
  kSix,
  kSeven,
  kEight,
  kNine,
  kTen,
  kJack,
  kQueen,
  kKing,
  kAce,
};

inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 13;
inline constexpr int kDeckSize = kSuitCount * kRankCount;

inline constexpr std::array<Suit, kSuitCount> kSuits = {Suit::kHearts, Suit::kSpades, Suit::kDiamonds, Suit::kClubs};

constexpr int ValueOf(Rank rank) { return static_cast<int>(rank); }
constexpr int IndexOf(Suit suit) { return static_cast<int>(suit); }

/// The rank as players write it in hands and ranges: '2' to '9', 'T', 'J', 'Q', 'K', 'A'.
constexpr char LetterOf(Rank rank) { return "23456789TJQKA"[ValueOf(rank) - 2]; }

/// One of the 52 cards. Its id, 1 to 52, is the form that is stored and sent: the hearts from two to ace, then the
/// spades, the diamonds and the clubs.
class Card {
 public:
  /// The two of hearts, so that cards can fill arrays.
  constexpr Card() = default;
  constexpr Card(Rank rank, Suit suit) : Card(IndexOf(suit) * kRankCount + ValueOf(rank) - 1) {}
  /// `id` must be 1 to 52. A number from outside goes through `FromId`.
  constexpr explicit Card(int id) : id_(static_cast<std::uint8_t>(id)) {}

  static constexpr std::optional<Card> FromId(int id) {
    return id >= 1 && id <= kDeckSize ? std::optional(Card(id)) : std::nullopt;
  }

  constexpr int id() const { return id_; }
  constexpr Rank rank() const { return static_cast<Rank>((id_ - 1) % kRankCount + 2); }
  constexpr Suit suit() const { return static_cast<Suit>((id_ - 1) / kRankCount); }

  constexpr auto operator<=>(const Card&) const = default;

 private:
  std::uint8_t id_ = 1;
};

}  // namespace talvocar
