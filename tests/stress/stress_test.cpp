// Short, seeded runs of what scripts/stress does at length.

#include <gtest/gtest.h>

#include "stress/fuzz_targets.h"
#include "stress/mischief.h"
#include "stress/monkey.h"

namespace talvocar::stress {
namespace {

using RandomPlay = testing::TestWithParam<int>;

// The step count is fixed and the seed is the parameter, so a failing test names the seed to
// replay.
TEST_P(RandomPlay, NeitherCrashesNorGetsStuck) { EXPECT_NO_THROW(RunMonkey(GetParam(), 4000)); }

// `Range` leaves out its end: seeds 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(1, 5));

using OutsideBytes = testing::TestWithParam<FuzzTarget>;

// Round 0 runs the sound sample. The seven after it pile damage on damage, since each spoils the
// input of the last.
TEST_P(OutsideBytes, AreSurvivedHoweverSpoiled) {
  Chance chance(1);
  for (std::string input : GetParam().samples()) {
    for (int round = 0; round < 8; ++round, input = Spoiled(input, chance)) {
      EXPECT_NO_THROW(GetParam().run(input)) << input;
    }
  }
}

// GoogleTest accepts only unique names of letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(From, OutsideBytes, testing::ValuesIn(FuzzTargets()),
                         [](const auto& target) { return target.param.name; });

}  // namespace

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of
// `FuzzTarget`.
void PrintTo(const FuzzTarget& target, std::ostream* stream) { *stream << target.name; }

}  // namespace talvocar::stress
