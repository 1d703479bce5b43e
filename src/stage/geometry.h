#pragma once

namespace talvocar {

struct Point {
  double x = 0;
  double y = 0;

  constexpr bool operator==(const Point&) const = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  static constexpr Rect Around(Point center, double w, double h) { return {center.x - w / 2, center.y - h / 2, w, h}; }
  static constexpr Rect Around(Point center, double side) { return Around(center, side, side); }

  constexpr bool operator==(const Rect&) const = default;
  constexpr double right() const { return x + w; }
  constexpr double bottom() const { return y + h; }
  constexpr Point center() const { return {x + w / 2, y + h / 2}; }
  constexpr bool empty() const { return w <= 0 || h <= 0; }

  constexpr bool Contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  constexpr Rect Inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  constexpr Rect Inset(double by) const { return Inset(by, by); }
  constexpr Rect Moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }

  /// The smallest rectangle that holds both. An empty one adds nothing.
  Rect United(const Rect& other) const;
};

/// The stage, in the units that every layout uses.
inline constexpr Rect kStage{0, 0, 750, 1334};

/// Scaling, turning and moving: (x, y) goes to (a x - b y + dx, b x + a y + dy).
struct Transform {
  double a = 1;
  double b = 0;
  double dx = 0;
  double dy = 0;

  /// Scales, turns clockwise, then moves the origin to `origin`.
  static Transform At(Point origin, double scale = 1, double degrees = 0);

  Point Apply(Point p) const { return {a * p.x - b * p.y + dx, b * p.x + a * p.y + dy}; }
  /// The upright rectangle around the transformed one.
  Rect Apply(const Rect& rect) const;
  /// Undoes `Apply`. With a scale of 0 the result is not a number, and so lies in no rectangle.
  Point Unapply(Point p) const;

  /// `inner` first, then this.
  Transform operator*(const Transform& inner) const;
};

}  // namespace talvocar
