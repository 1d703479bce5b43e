#pragma once

#include "stage/node.h"

namespace talvocar {

/// A player's level as a row of stars, `STAR_1` to `STAR_5`, from `top_left`.
class Stars : public Node {
 public:
  /// With `show_missing`, dim stars stand for the levels still to reach.
  Stars(Point top_left, double size, bool show_missing = false);

  /// The width of the row at the top level.
  static constexpr double WidthFor(double size) { return size * (3 * kPitch + 1); }

  void SetLevel(int level);

 protected:
  void Paint(Canvas& canvas) const override;

 private:
  static constexpr double kPitch = 1.16;

  Rect PlaceOf(int index) const { return {index * size_ * kPitch, 0, size_, size_}; }

  double size_;
  bool show_missing_;
};

}  // namespace talvocar
