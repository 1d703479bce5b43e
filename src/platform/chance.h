#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace talvocar {

/// The draws that nobody has to reproduce: new seeds, opponents, tilts, shuffles. They never touch the generator that
/// deals. The application starts it from the system's entropy; tests and the driver give it a number.
class Chance {
 public:
  explicit Chance(std::uint64_t state) : state_(state) {}
  static Chance FromEntropy();

  /// A real in [0, 1).
  double Uniform();

  /// One of 0 to `count` - 1, all equally likely.
  int Below(int count) { return static_cast<int>(Uniform() * count); }

  /// From `min` to `max`, no higher than `cap` unless that is -1. The draw is rounded, so each end comes half as often
  /// as a value between them. `max` may lie below `min`.
  int KwRandom(int min, int max, int cap = -1);

  /// A real in [min, max).
  double KwRandomNumber(double min, double max) { return Uniform() * (max - min) + min; }

  /// Puts `items` in an order of which each is equally likely.
  template <class Items>
  void Shuffle(Items& items) {
    for (int left = static_cast<int>(std::size(items)); left > 1; --left) {
      std::swap(items[left - 1], items[Below(left)]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace talvocar
