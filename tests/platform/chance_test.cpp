/*
 * Counts the results of many draws and shuffles and compares them with the expected shares. The
 * fixed seed makes the counts the same on each run.
 */
#include "platform/chance.h"

#include <gtest/gtest.h>

#include <map>

namespace talvocar {
namespace {

TEST(Chance, ARoundedDrawGivesEachEndHalfTheWeight) {
  // Rounding a draw from 0 to 3 leaves half a unit for each end and a whole one for 1 and 2, hence
  // 1, 2, 2 and 1 sixths. A cap of 1 turns the 2s and 3s into 1s: five sixths.
  const struct {
    int min, max, cap;
    std::map<int, int> sixths;
  } cases[] = {
      {0, 3, -1, {{0, 1}, {1, 2}, {2, 2}, {3, 1}}},
      {3, 0, -1, {{0, 1}, {1, 2}, {2, 2}, {3, 1}}},
      {0, 3, 1, {{0, 1}, {1, 5}}},
      {5, 5, -1, {{5, 6}}},
  };
  Chance chance(1);
  for (const auto& [min, max, cap, sixths] : cases) {
    std::map<int, int> counts;
    for (int draw = 0; draw < 6000; ++draw) ++counts[chance.KwRandom(min, max, cap)];
    // A sixth of 6000 draws is 1000, so a count of 1040 becomes 1 and the noise is gone.
    for (auto& [value, count] : counts) count = (count + 500) / 1000;
    EXPECT_EQ(counts, sixths) << min << " to " << max;
  }
}

TEST(Chance, AShuffleFavoursNoOrder) {
  Chance chance(1);
  std::map<std::string, int> counts;
  for (int round = 0; round < 24000; ++round) {
    std::string items = "abc";
    chance.Shuffle(items);
    ++counts[items];
  }
  // 24000 rounds over the six orders of three letters make 4000 each.
  for (const auto& [order, count] : counts) EXPECT_NEAR(count, 4000, 200) << order;
}

}  // namespace
}  // namespace talvocar
