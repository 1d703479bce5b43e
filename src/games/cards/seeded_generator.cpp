/*
 * Steps a 32-bit xorshift state and scales it to a range.
 */
#include "games/cards/seeded_generator.h"

namespace talvocar {

double SeededGenerator::RandomSeed() {
  // Unsigned, so that the right shift brings in zeros whatever the sign.
  auto bits = static_cast<std::uint32_t>(seed);
  bits ^= bits << 21U;
  bits ^= bits >> 3U;
  bits ^= bits << 4U;
  seed = static_cast<std::int32_t>(bits);
  return seed * (seed > 0 ? MAX_RATIO : MIN_MAX_RATIO);
}

int SeededGenerator::KwRandomSeed(int min, int max, int cap) {
  const double scaled = RandomSeed() * (static_cast<double>(max) - min) + min;
  // With 1 to 52, a fraction of 0.5 scales to 26.5 and draws 26.
  const auto drawn = static_cast<std::int32_t>(static_cast<std::int64_t>(scaled));
  return cap != -1 && drawn > cap ? cap : drawn;
}

}  // namespace talvocar
