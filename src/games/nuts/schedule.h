#pragma once

#include <algorithm>
#include <array>
#include <chrono>

/// How a game of find the nuts hardens: first more cards, then less time. Hands are counted from 0.
namespace talvocar::nuts {

/// From `first_hand` on, the table holds that many cards.
struct Level {
  int first_hand;
  int cards;
};

inline constexpr std::array<Level, 7> kLevels = {{{0, 6}, {2, 9}, {8, 12}, {16, 14}, {21, 16}, {26, 18}, {31, 20}}};

constexpr int CardsIn(int hand) {
  int cards = 0;
  for (const Level& level : kLevels) {
    if (hand >= level.first_hand) cards = level.cards;
  }
  return cards;
}

/// The speed-ups that have come by the time that `hand` is dealt: one every fourth hand once the table is full.
constexpr int SpeedUpsBy(int hand) { return std::max(0, hand - kLevels.back().first_hand) / 4; }

/// What a hand brings that the one before it did not.
enum class Step { kNone, kLevelUp, kSpeedUp };

/// `hand` is at least 1.
constexpr Step StepBefore(int hand) {
  if (CardsIn(hand) > CardsIn(hand - 1)) return Step::kLevelUp;
  return SpeedUpsBy(hand) > SpeedUpsBy(hand - 1) ? Step::kSpeedUp : Step::kNone;
}

/// The time to answer: a second for each card, and a base that every speed-up shortens. Points depend on it, so the
/// odd cases must stay: the first hand, and the second that a speed-up takes off its own hand even with no base left.
constexpr std::chrono::seconds TimeFor(int hand) {
  constexpr int kFirstHand = 30;
  constexpr int kBase = 25;
  if (hand == 0) return std::chrono::seconds(kFirstHand);
  const int least_base = StepBefore(hand) == Step::kSpeedUp ? -1 : 0;
  return std::chrono::seconds(CardsIn(hand) + std::max(least_base, kBase - SpeedUpsBy(hand)));
}

}  // namespace talvocar::nuts
