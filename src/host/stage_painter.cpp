/*
 * Fits the stage into a picture or window of a given size and paints it there through a QtCanvas.
 */
#include "host/stage_painter.h"

#include <algorithm>
#include <cmath>

namespace talvocar {

Transform FitStage(QSize pixels) {
  // The smaller ratio shows the whole stage; the spare room is split evenly. At twice the stage's
  // width and its exact height, the scale is 1 and half a stage width stays free on either side.
  const double scale = std::min(pixels.width() / kStage.w, pixels.height() / kStage.h);
  const Point corner{(pixels.width() - kStage.w * scale) / 2, (pixels.height() - kStage.h * scale) / 2};
  return Transform::At({std::round(corner.x), std::round(corner.y)}, scale);
}

void StagePainter::Paint(const Stage& stage, QPainter& painter, QSize pixels) {
  constexpr double kStagesKept = 4;  // a background or two, and everything that stands on them
  constexpr double kBytesPerPixel = 4;
  const Transform fit = FitStage(pixels);
  const Rect area = fit.Apply(kStage);
  // Follows the painted size: 1000 by 600 pixels allow 9.6 million bytes.
  pictures_.setMaxCost(static_cast<qsizetype>(kStagesKept * kBytesPerPixel * area.w * area.h));

  QtCanvas canvas(painter, typesetter_, &pictures_);
  const CanvasScope scope(canvas, fit);
  stage.Paint(canvas);
}

QImage StagePainter::Shoot(const Stage& stage) {
  QImage picture(static_cast<int>(kStage.w), static_cast<int>(kStage.h), QImage::Format_RGB32);
  QPainter painter(&picture);
  Paint(stage, painter, picture.size());
  return picture;
}

}  // namespace talvocar
