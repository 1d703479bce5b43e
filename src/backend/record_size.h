#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>

// The longest recorded game that a player can really upload. A game lasts until its first miss, so what bounds it is
// the fastest pace of its hands and how long anyone keeps that pace without one miss.

namespace talvocar::backend {

/// Longer than anyone plays a timed game without a miss: the dealer's bar falls to 8 s and the nuts' to 20 s.
inline constexpr std::chrono::seconds kLongestSitting = std::chrono::hours(6);

/// The longest text of one hand, and the shortest time from one deal to the next.
struct HandRow {
  std::size_t longest_text;
  std::chrono::seconds fastest_hand;
};

/// The dealer game writes [seats, tapped seat, seconds]: at most "[4,4,44.999999]", a time being whole microseconds
/// below the longest bar, 45 s. The bar starts 1 s after the deal; the points of an answer come 4 s later, the prompt
/// 1 s after them, and a tap on it deals again 1 s later.
inline constexpr HandRow kDealerHand{15, std::chrono::seconds(1 + 4 + 1 + 1)};

/// Find the nuts writes [cards, seconds, five card ids]: at most "[20,44.999999,52,51,50,49,48]". An answer may come as
/// the cards are shown; its points come 2 s later, the prompt 1 s after them, and a tap on it deals again 1 s later.
inline constexpr HandRow kNutsHand{29, std::chrono::seconds(2 + 1 + 1)};

/// Patience writes two rows whatever the pace: the 25 card ids of the grid, and the running totals of at most ten lines
/// of at most 1,000 points each.
inline constexpr std::size_t kPatienceRecordBytes = (2 + 25 * 2 + 24) + (2 + 10 * 5 + 9);

/// The hands of a game played at the fastest pace for the whole sitting, and the last one that ends it.
constexpr std::size_t LongestRecord(HandRow hand) {
  return (static_cast<std::size_t>(kLongestSitting / hand.fastest_hand) + 1) * hand.longest_text;
}

/// 156,629 bytes: the nuts' 5,401 hands.
inline constexpr std::size_t kMaxRecordBytes =
    std::max({LongestRecord(kDealerHand), LongestRecord(kNutsHand), kPatienceRecordBytes});

}  // namespace talvocar::backend
