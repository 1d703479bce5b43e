#include "host/game_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

namespace talvocar {
namespace {

QSize StageSize(double scale) { return QSizeF(kStage.w * scale, kStage.h * scale).toSize(); }

}  // namespace

GameWindow::GameWindow(Stage& stage) : stage_(stage) {
  const QSize desktop = screen()->availableSize();
  resize(StageSize(std::min({1.0, 0.88 * desktop.height() / kStage.h, desktop.width() / kStage.w})));
  setMinimumSize(StageSize(0.3));
  setTitle("Talvocar");

  alarm_.setSingleShot(true);
  alarm_.setTimerType(Qt::PreciseTimer);
  connect(&alarm_, &QTimer::timeout, this, [this] { Step(); });
  connect(this, &QWindow::activeChanged, this, [this] { Step([this] { stage_.SetActive(isActive()); }); });
}

bool GameWindow::event(QEvent* event) {
  if (event->type() == QEvent::Expose) alarm_.start(0);  // animations rest while the window is hidden
  return QRasterWindow::event(event);
}

void GameWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The edges of the stage may cut pixels in two, which the stage then paints over only in part.
  painter.fillRect(event->rect(), Qt::black);
  painter_.Paint(stage_, painter, pixel_size());
  if (!clock_.isValid()) clock_.start();
}

// A window that shrinks is not always exposed again: under X without a window manager, Qt makes up the missing expose
// only once it has seen an earlier configure, so the first resize would keep the picture of the old scale.
void GameWindow::resizeEvent(QResizeEvent* /*event*/) {
  if (isExposed()) update();
}

// Qt turns a touch into these two as well.
void GameWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Step([&] { stage_.PressAt(ToStage(event->position())); });
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Step([&] { stage_.ReleaseAt(ToStage(event->position())); });
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  Step([&] { stage_.Type(event->text().toStdString()); });
}

Point GameWindow::ToStage(QPointF in_window) const {
  const QPointF pixel = in_window * devicePixelRatio();
  return FitStage(pixel_size()).Unapply({pixel.x(), pixel.y()});
}

void GameWindow::Step(const Action& input) {
  if (!clock_.isValid()) return;
  stage_.Advance(Ticks(clock_.nsecsElapsed() / 1000) - stage_.scheduler().now());
  if (input) input();
  RepaintWhatChanged();
  SetAlarm();
}

void GameWindow::RepaintWhatChanged() {
  const Rect stale = stage_.TakeStaleArea();
  if (stale.empty() || !isExposed()) return;
  const Rect area = (Transform::At({}, 1 / devicePixelRatio()) * FitStage(pixel_size())).Apply(stale).Inset(-2);
  update(QRectF(area.x, area.y, area.w, area.h).toAlignedRect());
}

void GameWindow::SetAlarm() {
  constexpr Ticks kFrame = 16ms;
  constexpr Ticks kLongestSleep = 1min;
  Ticks sleep = std::min(stage_.scheduler().NextDueIn().value_or(kLongestSleep), kLongestSleep);
  if (isExposed() && stage_.animating()) sleep = std::min(sleep, kFrame);
  alarm_.start(std::chrono::ceil<std::chrono::milliseconds>(sleep));
}

}  // namespace talvocar
