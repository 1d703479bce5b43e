#pragma once

#include <QCache>
#include <QImage>
#include <QPainter>
#include <string>

#include "host/typesetter.h"
#include "stage/canvas.h"

namespace talvocar {

/// The pixels of kept pictures. The cost of an entry is its size in bytes.
using PictureCache = QCache<std::string, QImage>;

/// Draws with a `QPainter` whose coordinates are the device's pixels.
class QtCanvas final : public Canvas {
 public:
  /// Without `pictures` it keeps nothing.
  QtCanvas(QPainter& painter, Typesetter& typesetter, PictureCache* pictures);

  void Push(const Transform& transform, double alpha) override;
  void Pop() override;
  void FillRect(const Rect& rect, const Brush& brush, double corner_radius) override;
  void StrokeRect(const Rect& rect, Color color, double width, double corner_radius) override;
  void FillEllipse(const Rect& rect, const Brush& brush) override;
  void StrokeEllipse(const Rect& rect, Color color, double width) override;
  void FillPath(const Path& path, const Brush& brush) override;
  void StrokePath(const Path& path, Color color, double width) override;
  void FillText(std::string_view line, Point baseline, const Font& font, Color color) override;
  double TextWidth(std::string_view line, const Font& font) override;
  void DrawKept(std::string_view key, const Rect& bounds, const Painter& paint) override;
  void DrawFleeting(const Painter& paint) override;
  void DrawStretched(double stretch, const Painter& paint) override;

 private:
  struct State {
    Transform to_device;
    double alpha = 1;
  };

  /// The painter, set up to draw in the current coordinates, or with `in_pixels` in those of the device.
  QPainter& Prepared(bool in_pixels = false);
  /// A rounded frame; a line wide enough fills it. Kept, because panels and buttons are most of every screen.
  void DrawRounded(const Rect& rect, Color color, double line_width, double corner_radius);
  QImage Render(const Transform& sizing, const QRect& pixels, const Painter& paint);

  QPainter& painter_;
  Typesetter& typesetter_;
  PictureCache* pictures_;
  double stretch_ = 1;
  std::vector<State> states_{1};
};

}  // namespace talvocar
