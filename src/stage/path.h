#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "stage/geometry.h"

namespace talvocar {

/// An outline of lines and curves.
class Path {
 public:
  enum class Verb { kMove, kLine, kQuad, kCubic, kClose };
  struct Step {
    Verb verb;
    std::array<Point, 3> points;
  };

  /// From drawing commands written in the source, as in SVG: "M 0 0 L 9 0 Q 9 9 0 9 C 1 2 3 4 5 6 Z". Only these five
  /// letters are known, and each step needs its own.
  explicit Path(std::string_view commands);

  /// The mirror image in the upright line at `x`.
  Path MirroredAt(double x) const;

  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
};

}  // namespace talvocar
