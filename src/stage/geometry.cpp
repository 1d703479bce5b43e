/*
 * The sums behind placing and hit-testing: joining rectangles, and applying, undoing and chaining
 * transforms.
 */
#include "stage/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace talvocar {

Rect Rect::United(const Rect& other) const {
  // Without these checks an empty rectangle at the origin would stretch the result to (0, 0).
  if (empty()) return other;
  if (other.empty()) return *this;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Transform Transform::At(Point origin, double scale, double degrees) {
  if (degrees == 0) return {scale, 0, origin.x, origin.y};
  const double angle = degrees * std::numbers::pi / 180;
  return {scale * std::cos(angle), scale * std::sin(angle), origin.x, origin.y};
}

// Turned by 90 degrees, a box of 100 by 40 becomes one of 40 by 100 around the moved centre.
Rect Transform::Apply(const Rect& rect) const {
  return Rect::Around(Apply(rect.center()), std::abs(a) * rect.w + std::abs(b) * rect.h,
                      std::abs(b) * rect.w + std::abs(a) * rect.h);
}

// Takes the move off first, then turns back and divides by the squared scale. With a scale of 2,
// an offset of 6 gives 12 / 4 = 3.
Point Transform::Unapply(Point p) const {
  const Point moved{p.x - dx, p.y - dy};
  const double area = a * a + b * b;
  return {(a * moved.x + b * moved.y) / area, (a * moved.y - b * moved.x) / area};
}

Transform Transform::operator*(const Transform& inner) const {
  const Point origin = Apply(Point{inner.dx, inner.dy});
  return {a * inner.a - b * inner.b, b * inner.a + a * inner.b, origin.x, origin.y};
}

}  // namespace talvocar
