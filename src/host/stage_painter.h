#pragma once

#include <QImage>
#include <QSize>

#include "host/qt_canvas.h"
#include "stage/stage.h"

namespace talvocar {

/// Where the stage lies on a surface of that many pixels: as large as fits, in the middle, on whole pixels.
Transform FitStage(QSize pixels);

/// Paints the stage, for the window and for pictures alike. Needs a `QGuiApplication`.
class StagePainter {
 public:
  /// `pixels` is the size of the painter's surface.
  void Paint(const Stage& stage, QPainter& painter, QSize pixels);

  /// The stage at one pixel a unit.
  QImage Shoot(const Stage& stage);

 private:
  Typesetter typesetter_;
  PictureCache pictures_;
};

}  // namespace talvocar
