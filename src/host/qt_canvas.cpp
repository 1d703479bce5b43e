/*
 * Draws the stage's shapes and text through a QPainter, keeping rendered pictures of text and
 * rounded shapes for reuse. Push and Pop maintain a stack of transform and opacity, and Prepared
 * loads its top into the painter before a drawing call. DrawKept looks for a picture under its key
 * and the current scale and tilt, has Render make a missing one, and places it on the device's
 * pixels.
 */
#include "host/qt_canvas.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <utility>

namespace talvocar {
namespace {

QPointF ToQt(Point point) { return {point.x, point.y}; }
QRectF ToQt(const Rect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }
QColor ToQt(Color color) { return {color.red, color.green, color.blue, color.alpha}; }

QBrush Blended(QGradient&& gradient, const Brush& brush) {
  gradient.setStops({{0, ToQt(brush.from)}, {1, ToQt(brush.to)}});
  return gradient;
}

QBrush ToQt(const Brush& brush) {
  if (brush.kind == Brush::Kind::kFlat) return ToQt(brush.from);
  if (brush.kind == Brush::Kind::kLinear) return Blended(QLinearGradient(ToQt(brush.start), ToQt(brush.end)), brush);
  // The radius is the horizontal distance from start to end: x from 10 to 40 gives 30.
  return Blended(QRadialGradient(ToQt(brush.start), brush.end.x - brush.start.x), brush);
}

QPainterPath ToQt(const Path& path) {
  QPainterPath result;
  // Overlapping parts that run the same way stay filled; Qt's default odd-even rule would cut
  // holes where they overlap.
  result.setFillRule(Qt::WindingFill);
  for (const auto& [verb, points] : path.steps()) {
    if (verb == Path::Verb::kMove) result.moveTo(ToQt(points[0]));
    if (verb == Path::Verb::kLine) result.lineTo(ToQt(points[0]));
    if (verb == Path::Verb::kQuad) result.quadTo(ToQt(points[0]), ToQt(points[1]));
    if (verb == Path::Verb::kCubic) result.cubicTo(ToQt(points[0]), ToQt(points[1]), ToQt(points[2]));
    if (verb == Path::Verb::kClose) result.closeSubpath();
  }
  return result;
}

void AddRounded(QPainterPath& path, const Rect& rect, double radius) {
  // Skipping an empty rectangle is what lets a wide line fill a shape: the inner outline drops out
  // and leaves no hole.
  if (!rect.empty()) path.addRoundedRect(ToQt(rect), radius, radius);
}

std::string BytesOf(auto value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

}  // namespace

QtCanvas::QtCanvas(QPainter& painter, Typesetter& typesetter, PictureCache* pictures)
    : painter_(painter), typesetter_(typesetter), pictures_(pictures) {
  painter_.setRenderHint(QPainter::Antialiasing);
}

void QtCanvas::Push(const Transform& transform, double alpha) {
  // The new transform applies first and the outer ones after it, while opacities multiply: 0.5
  // inside 0.5 draws at 0.25. The bottom state must stay, because drawing reads the top of the
  // stack.
  states_.push_back({states_.back().to_device * transform, states_.back().alpha * alpha});
}

void QtCanvas::Pop() { states_.pop_back(); }

void QtCanvas::FillRect(const Rect& rect, const Brush& brush, double corner_radius) {
  if (rect.empty()) return;
  if (const Transform& to_device = states_.back().to_device;
      corner_radius == 0 && to_device.b == 0 && brush.kind == Brush::Kind::kFlat) {
    // On whole pixels, so that rectangles which meet leave no seam; but a hairline never vanishes.
    const Rect area = to_device.Apply(rect);
    const QPoint corner = QPointF(area.x, area.y).toPoint();
    // Taken from the rounded edges, not by rounding the width: spans 0 to 10.4 and 10.4 to 20.8
    // become 0 to 10 and 10 to 21, which still meet.
    const QPoint size = QPointF(area.right(), area.bottom()).toPoint() - corner;
    return Prepared(true).fillRect(QRect(corner, QSize(size.x(), size.y()).expandedTo({1, 1})), ToQt(brush.from));
  }
  // A line as wide as the longer side leaves no inner outline, so the frame comes out solid.
  if (brush.kind == Brush::Kind::kFlat) return DrawRounded(rect, brush.from, std::max(rect.w, rect.h), corner_radius);
  QPainterPath path;
  AddRounded(path, rect, corner_radius);
  Prepared().fillPath(path, ToQt(brush));
}

void QtCanvas::StrokeRect(const Rect& rect, Color color, double width, double corner_radius) {
  // The line lies wholly inside the rectangle, unlike that of StrokePath, which is centred on its
  // path.
  DrawRounded(rect, color, width, corner_radius);
}

void QtCanvas::FillEllipse(const Rect& rect, const Brush& brush) {
  if (rect.w == rect.h && brush.kind == Brush::Kind::kFlat) return DrawRounded(rect, brush.from, rect.w, rect.w / 2);
  QPainterPath path;
  path.addEllipse(ToQt(rect));
  Prepared().fillPath(path, ToQt(brush));
}

void QtCanvas::StrokeEllipse(const Rect& rect, Color color, double width) {
  if (rect.w == rect.h) return DrawRounded(rect, color, width, rect.w / 2);
  // Two outlines in one path: the default odd-even rule fills just the band between them.
  QPainterPath ring;
  ring.addEllipse(ToQt(rect));
  ring.addEllipse(ToQt(rect.Inset(width)));
  Prepared().fillPath(ring, ToQt(color));
}

void QtCanvas::FillPath(const Path& path, const Brush& brush) { Prepared().fillPath(ToQt(path), ToQt(brush)); }

void QtCanvas::StrokePath(const Path& path, Color color, double width) {
  Prepared().strokePath(ToQt(path), QPen(ToQt(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void QtCanvas::FillText(std::string_view line, Point baseline, const Font& font, Color color) {
  const Typesetter::Line set = typesetter_.Set(line, font);
  const CanvasScope scope(*this, Transform::At(baseline, font.size / Typesetter::kSize));
  // The outline is set at kSize and scaled by the transform above, so the key needs no size of its
  // own: DrawKept adds the scale. The cast holds because DrawKept passes either this canvas or the
  // QtCanvas that Render makes.
  DrawKept(BytesOf(color) + Typesetter::KeyOf(line, font),
           {set.bounds.x(), set.bounds.y(), set.bounds.width(), set.bounds.height()},
           [&](Canvas& canvas) { static_cast<QtCanvas&>(canvas).Prepared().fillPath(set.outline, ToQt(color)); });
}

double QtCanvas::TextWidth(std::string_view line, const Font& font) {
  return typesetter_.Set(line, font).width * font.size / Typesetter::kSize;
}

void QtCanvas::DrawKept(std::string_view key, const Rect& bounds, const Painter& paint) {
  if (pictures_ == nullptr) return paint(*this);

  // The picture's origin goes on a whole pixel, so the same pixels serve wherever it stands. Turning pixels is slow and
  // blurs them, so each tilt has its own.
  const Transform to_device = states_.back().to_device;
  // Scale and tilt without the position. Under a stretch of 4, a scale of 2 renders at 0.5 and the
  // picture is then drawn four times as large.
  const Transform sizing{to_device.a / stretch_, to_device.b / stretch_};
  const QRect pixels = ToQt(sizing.Apply(bounds)).toAlignedRect();
  if (pixels.isEmpty()) return;
  // The key must name whatever else changes the picture, such as colour or shape, since a match is
  // drawn without calling paint.
  const std::string sized_key =
      BytesOf(std::array{static_cast<float>(sizing.a), static_cast<float>(sizing.b)}) + std::string(key);
  const QImage* kept = pictures_->object(sized_key);
  // Held as a copy, which shares its pixels, because the cache owns what is inserted and deletes
  // at once a picture that costs more than its whole limit.
  const QImage picture = kept != nullptr ? *kept : Render(sizing, pixels, paint);
  if (kept == nullptr) pictures_->insert(sized_key, new QImage(picture), picture.sizeInBytes());
  const QPoint origin = QPointF(to_device.dx, to_device.dy).toPoint();
  if (stretch_ == 1) return Prepared(true).drawImage(origin + pixels.topLeft(), picture);
  Prepared(true).drawImage(QRectF(origin + QPointF(pixels.topLeft()) * stretch_, QSizeF(pixels.size()) * stretch_),
                           picture);
}

void QtCanvas::DrawFleeting(const Painter& paint) {
  // With no cache, DrawKept inside paint draws directly and stores nothing. The old pointer is put
  // back afterwards, so nested calls work.
  PictureCache* const pictures = std::exchange(pictures_, nullptr);
  paint(*this);
  pictures_ = pictures;
}

void QtCanvas::DrawStretched(double stretch, const Painter& paint) {
  // Replaces the stretch in force rather than multiplying it, and affects only what goes through
  // DrawKept.
  const double before = std::exchange(stretch_, stretch);
  paint(*this);
  stretch_ = before;
}

QPainter& QtCanvas::Prepared(bool in_pixels) {
  const Transform t = in_pixels ? Transform{} : states_.back().to_device;
  const double undo_ratio = 1 / painter_.device()->devicePixelRatio();  // Qt multiplies by it again
  // Set afresh on each call, so nothing carries over from the last drawing. On a screen of ratio 2
  // the extra scale is 0.5, which Qt's own doubling cancels.
  painter_.setTransform(QTransform(t.a, t.b, -t.b, t.a, t.dx, t.dy) * QTransform::fromScale(undo_ratio, undo_ratio));
  painter_.setOpacity(states_.back().alpha);
  return painter_;
}

void QtCanvas::DrawRounded(const Rect& rect, Color color, double line_width, double corner_radius) {
  // Placed by its centre, so that rings around one point stay in step when they land on whole pixels.
  const Rect shape = Rect::Around({}, rect.w, rect.h);
  const CanvasScope scope(*this, Transform::At(rect.center()));
  // The key holds the size but not the place, so equal buttons share one picture.
  DrawKept(BytesOf(color) + BytesOf(std::array{rect.w, rect.h, line_width, corner_radius}), shape, [&](Canvas& canvas) {
    QPainterPath ring;  // filling between two outlines is several times faster than stroking one
    AddRounded(ring, shape, corner_radius);
    // The inner radius shrinks by the line width to keep the band even round the corners: radius
    // 12 with a line of 3 gives 9.
    AddRounded(ring, shape.Inset(line_width), corner_radius - line_width);
    static_cast<QtCanvas&>(canvas).Prepared().fillPath(ring, ToQt(color));
  });
}

QImage QtCanvas::Render(const Transform& sizing, const QRect& pixels, const Painter& paint) {
  QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels until it is filled.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  // This canvas starts at full opacity, so a fade is not baked into the picture: Prepared applies
  // it when the picture is drawn. Without a cache, nested kept drawings go straight into this one.
  QtCanvas canvas(painter, typesetter_, nullptr);
  // Moves the top left of the pixel area to 0, 0: an area that starts at -3, -10 is shifted by 3,
  // 10.
  const CanvasScope scope(canvas, Transform::At({-1.0 * pixels.x(), -1.0 * pixels.y()}) * sizing);
  paint(canvas);
  return picture;
}

}  // namespace talvocar
