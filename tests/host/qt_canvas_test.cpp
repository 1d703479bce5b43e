/*
 * Checks what the Qt canvas keeps in its picture cache: one picture for a stretched drawing at any
 * of three scales, and none for a drawing marked as fleeting.
 */
#include "host/qt_canvas.h"

#include <gtest/gtest.h>

#include "host/offscreen.h"

namespace talvocar {
namespace {

class KeptPictures : public testing::Test {
 protected:
  static constexpr Color kRed = Color::Rgb(0xFF0000);

  static void DrawSquare(Canvas& canvas) { canvas.FillRect(Rect::Around({}, 20), kRed, 2); }

  OffscreenQt qt;
  Typesetter typesetter;
  PictureCache pictures{1'000'000};
  QImage surface{100, 100, QImage::Format_RGB32};
  QPainter painter{&surface};
  // The members build on one another in this order and go in reverse, so the painter ends before
  // its image does.
  QtCanvas canvas{painter, typesetter, &pictures};
};

TEST_F(KeptPictures, OneStretchedPictureServesEverySize) {
  for (const int scale : {1, 2, 3}) {
    surface.fill(Qt::white);
    const CanvasScope scope(canvas, Transform::At({50, 50}, scale));
    canvas.DrawStretched(scale, DrawSquare);
    for (const int side : {-1, 1}) {
      // The square's edge lies 10 units from the centre, so at scale 3 pixel 78 is inside and
      // pixel 82 outside.
      EXPECT_EQ(surface.pixelColor(50 + side * (10 * scale - 2), 50), Qt::red);
      EXPECT_EQ(surface.pixelColor(50 + side * (10 * scale + 2), 50), Qt::white);
    }
  }
  EXPECT_EQ(pictures.count(), 1);
}

TEST_F(KeptPictures, WhatIsFleetingIsNotKept) {
  canvas.DrawFleeting(DrawSquare);
  EXPECT_EQ(pictures.count(), 0);
  // The same square drawn directly is kept, so the 0 above is due to the fleeting call and not to
  // the drawing.
  DrawSquare(canvas);
  EXPECT_EQ(pictures.count(), 1);
}

}  // namespace
}  // namespace talvocar
