/*
 * Pins the generator's draws, its state after each step and its scaling to exact values, with an
 * inverse of the step to reach the two extreme states.
 */
#include "games/cards/seeded_generator.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace talvocar {
namespace {

/// The state from which one step leads to `state`.
std::int32_t StateBefore(std::int32_t state) {
  const auto undo = [](std::uint32_t bits, auto shift) {
    std::uint32_t before = bits;
    // Each round settles at least as many further bits as the shift is wide, so 32 rounds recover
    // the input for any shift of 1 or more.
    for (int round = 0; round < 32; ++round) before = bits ^ shift(before);
    return before;
  };
  // The step's last shift is undone first. Forward, the order is left 21, right 3, left 4, which
  // takes 1 to 40108049.
  std::uint32_t bits = undo(static_cast<std::uint32_t>(state), [](std::uint32_t b) { return b << 4U; });
  bits = undo(bits, [](std::uint32_t b) { return b >> 3U; });
  return static_cast<std::int32_t>(undo(bits, [](std::uint32_t b) { return b << 21U; }));
}

TEST(SeededGenerator, DealsTheSequenceThatEveryClientShares) {
  const struct {
    std::int32_t seed;
    std::vector<int> draws;
    std::vector<std::int32_t> states;
  } cases[] = {
      {1, {1, 2, 43, 39}, {40108049, 75792675, 1803092343, -1618463543}},
      {1000, {36, 1, 8, 49}, {1486895813, 255053, 300815492, -2055293100}},
      {90000, {17, 33, 20, 45}, {}},
      {0, {1, 1}, {0, 0}},
  };
  for (const auto& [seed, draws, states] : cases) {
    SeededGenerator generator{seed};
    for (std::size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(generator.KwRandomSeed(1, 52), draws[i]) << seed << " draw " << i;
      if (!states.empty()) {
        EXPECT_EQ(generator.seed, states[i]) << seed << " draw " << i;
      }
    }
  }
}

TEST(SeededGenerator, ScalesItsStateBitForBit) {
  using Limits = std::numeric_limits<std::int32_t>;
  EXPECT_EQ(SeededGenerator{1}.RandomSeed(), 0.018676765737438931);
  EXPECT_EQ(SeededGenerator{1803092343}.RandomSeed(), 0.75365581724497299);
  // The divisor is the largest positive value, so that state gives exactly 1, and the minimum,
  // whose magnitude is one more, lands just above 1. Only there does a draw reach 52, since the
  // expected draws fit 1 + floor(fraction * 51).
  EXPECT_EQ(SeededGenerator{StateBefore(Limits::max())}.RandomSeed(), 1.0);
  EXPECT_EQ(SeededGenerator{StateBefore(Limits::min())}.RandomSeed(), 1.0000000004656613);
  EXPECT_EQ(SeededGenerator{StateBefore(Limits::max())}.KwRandomSeed(1, 52), 52);
  EXPECT_EQ(SeededGenerator{StateBefore(Limits::min())}.KwRandomSeed(1, 52), 52);
}

TEST(SeededGenerator, ACappedDrawStillTakesItsStep) {
  SeededGenerator generator{75792675};
  // Without the cap this step draws 43, as the third draw from seed 1 shows.
  EXPECT_EQ(generator.KwRandomSeed(1, 52, 40), 40);
  EXPECT_EQ(generator.seed, 1803092343);
}

}  // namespace
}  // namespace talvocar
