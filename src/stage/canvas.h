#pragma once

#include <functional>
#include <string_view>

#include "stage/color.h"
#include "stage/geometry.h"
#include "stage/path.h"

namespace talvocar {

/// A flat colour, or a blend of two.
struct Brush {
  enum class Kind { kFlat, kLinear, kRadial };

  constexpr Brush(Color color) : from(color), to(color) {}  // NOLINT: a colour stands wherever a brush does
  constexpr Brush(Kind blend, Point from_point, Color from_color, Point to_point, Color to_color)
      : kind(blend), from(from_color), to(to_color), start(from_point), end(to_point) {}

  static constexpr Brush Vertical(const Rect& rect, Color top, Color bottom) {
    return {Kind::kLinear, {0, rect.y}, top, {0, rect.bottom()}, bottom};
  }
  static constexpr Brush Radial(Point center, double radius, Color inner, Color outer) {
    return {Kind::kRadial, center, inner, {center.x + radius, center.y}, outer};
  }

  Kind kind = Kind::kFlat;
  Color from;
  Color to;
  Point start;
  Point end;
};

/// The four weights of the text face, and the icon face, whose "letters" are words such as "close".
enum class Face { kMedium, kSemiBold, kBold, kHeavy, kIcons };

struct Font {
  double size = 28;
  Face face = Face::kMedium;
  double tracking = 0;  ///< Extra room after each letter, as a share of the size.
};

/// What all artwork is drawn on. The host supplies the real one.
class Canvas {
 public:
  using Painter = std::function<void(Canvas&)>;

  virtual ~Canvas() = default;

  /// Prefer `CanvasScope` to these two.
  virtual void Push(const Transform& transform, double alpha) = 0;
  virtual void Pop() = 0;

  virtual void FillRect(const Rect& rect, const Brush& brush, double corner_radius = 0) = 0;
  /// The line lies inside `rect`.
  virtual void StrokeRect(const Rect& rect, Color color, double width, double corner_radius = 0) = 0;
  virtual void FillEllipse(const Rect& rect, const Brush& brush) = 0;
  /// The line lies inside `rect`.
  virtual void StrokeEllipse(const Rect& rect, Color color, double width) = 0;
  virtual void FillPath(const Path& path, const Brush& brush) = 0;
  /// With round ends and corners.
  virtual void StrokePath(const Path& path, Color color, double width) = 0;

  /// One line of text from the left end of its baseline. `DrawText` (text_layout.h) sets a text in a box.
  virtual void FillText(std::string_view line, Point baseline, const Font& font, Color color) = 0;
  virtual double TextWidth(std::string_view line, const Font& font) = 0;

  /// Draws what `paint` draws, which must stay inside `bounds`. The canvas keeps the pixels and uses them again for
  /// the same `key` at the same size and tilt, so the key must name everything that the picture depends on.
  /// A kept picture also fades as one piece. For artwork of many shapes, or a large blend.
  virtual void DrawKept(std::string_view key, const Rect& bounds, const Painter& paint) = 0;
  /// Draws what `paint` draws and keeps none of it. For a simple shape that changes with every frame: its pictures
  /// would never serve again, and would push out those that do.
  virtual void DrawFleeting(const Painter& paint) { paint(*this); }
  /// Draws what `paint` draws, from pictures kept at another size and enlarged `stretch` times. For artwork that grows
  /// or shrinks too fast for the blur to be seen.
  virtual void DrawStretched(double /*stretch*/, const Painter& paint) { paint(*this); }

  void FillCircle(Point center, double radius, const Brush& brush) {
    FillEllipse(Rect::Around(center, 2 * radius), brush);
  }
};

/// Transforms and fades everything drawn while it lives.
class CanvasScope {
 public:
  CanvasScope(Canvas& canvas, const Transform& transform, double alpha = 1) : canvas_(canvas) {
    canvas_.Push(transform, alpha);
  }
  CanvasScope(const CanvasScope&) = delete;
  CanvasScope& operator=(const CanvasScope&) = delete;
  ~CanvasScope() { canvas_.Pop(); }

 private:
  Canvas& canvas_;
};

}  // namespace talvocar
