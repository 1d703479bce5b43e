#include "platform/chance.h"

#include <cmath>
#include <random>

namespace talvocar {

Chance Chance::FromEntropy() {
  std::random_device entropy;
  return Chance(static_cast<std::uint64_t>(entropy()) << 32U | entropy());
}

double Chance::Uniform() {
  // SplitMix64: any state is a good one, and the sequence is the same with every standard library.
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
  bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ bits >> 27U) * 0x94D049BB133111EBU;
  return static_cast<double>((bits ^ bits >> 31U) >> 11U) * 0x1p-53;
}

int Chance::KwRandom(int min, int max, int cap) {
  const int drawn = static_cast<int>(std::floor(Uniform() * (max - min) + 0.5)) + min;
  return cap != -1 && drawn > cap ? cap : drawn;
}

}  // namespace talvocar
