/*
 * Turns a command string into steps by cutting letters and numbers off its front until nothing is
 * left.
 */
#include "stage/path.h"

#include <algorithm>
#include <charconv>

namespace talvocar {
namespace {

void SkipBlanks(std::string_view& text) { text.remove_prefix(std::min(text.find_first_not_of(' '), text.size())); }

double TakeNumber(std::string_view& text) {
  SkipBlanks(text);
  double number = 0;
  // `from_chars` skips no blanks itself; where no number stands, it consumes nothing and the
  // result is 0.
  text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
  return number;
}

}  // namespace

Path::Path(std::string_view commands) {
  constexpr std::string_view kLetters = "MLQCZ";  // in the order of Verb
  constexpr std::array kPointCounts = {1, 1, 2, 3, 0};
  for (SkipBlanks(commands); !commands.empty(); SkipBlanks(commands)) {
    // An unknown letter gives `npos`, at which `kPointCounts.at` throws.
    const std::size_t verb = kLetters.find(commands.front());
    commands.remove_prefix(1);
    Step step{static_cast<Verb>(verb), {}};
    // The braces fix the order of the two calls, so x is read before y.
    for (int i = 0; i < kPointCounts.at(verb); ++i) step.points[i] = {TakeNumber(commands), TakeNumber(commands)};
    steps_.push_back(step);
  }
}

Path Path::MirroredAt(double x) const {
  Path mirrored = *this;
  for (Step& step : mirrored.steps_) {
    // Mirrored at 10, an x of 3 becomes 17.
    for (Point& point : step.points) point.x = 2 * x - point.x;
  }
  return mirrored;
}

}  // namespace talvocar
