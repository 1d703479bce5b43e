#pragma once

#include <cstdint>

namespace talvocar {

/// Scales a positive state to a fraction: the reciprocal of 2^31 - 1.
inline constexpr double MAX_RATIO = 4.656612875245797e-10;
/// Scales a state of 0 or below.
inline constexpr double MIN_MAX_RATIO = -MAX_RATIO;

/// The generator that deals every scored game. The game of the day and the champions' recorded games are dealt again
/// from their seeds on other machines, so no bit of its sequence may ever change.
struct SeededGenerator {
  /// Takes one step and returns |seed| / (2^31 - 1).
  double RandomSeed();

  /// Takes one step and draws from `min` to `max`, no higher than `cap` unless that is -1. The draw is truncated, so
  /// `max` itself comes from only three of the 2^32 states.
  int KwRandomSeed(int min, int max, int cap = -1);

  /// The whole state. A state of 0 stays 0.
  std::int32_t seed = 0;
};

}  // namespace talvocar
