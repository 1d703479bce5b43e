#pragma once

#include <QElapsedTimer>
#include <QRasterWindow>
#include <QTimer>

#include "host/stage_painter.h"
#include "stage/stage.h"

namespace talvocar {

/// Shows the stage, runs its clock and gives it the player's input. It sleeps until something falls due, and paints
/// only what has changed.
class GameWindow final : public QRasterWindow {
 public:
  explicit GameWindow(Stage& stage);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QSize pixel_size() const { return size() * devicePixelRatio(); }
  Point ToStage(QPointF in_window) const;

  /// Brings the stage's clock up to now, lets `input` happen, and arranges the next paint and the next wake.
  void Step(const Action& input = {});
  void RepaintWhatChanged();
  void SetAlarm();

  Stage& stage_;
  StagePainter painter_;
  QElapsedTimer clock_;  ///< Starts with the first frame.
  QTimer alarm_;
};

}  // namespace talvocar
