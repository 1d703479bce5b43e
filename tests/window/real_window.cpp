/*
 * Runs the program on an Xvfb server of its own and reads the screen from the server's frame
 * buffer file. The constructor brings up the server, and Launch() must follow, since it finds the
 * top_ that OnScreen() adds to every point. Resize() renews scale_ and corner_, through which
 * ColorAt() and Click() then pass.
 */
#include "window/real_window.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace talvocar {
namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1520;
constexpr qint64 kScreenBytes = qint64{4} * kWidth * kHeight;
constexpr double kStageWidth = 750;
constexpr double kStageHeight = 1334;

}  // namespace

RealWindow::RealWindow() : frame_buffer_(folder_ / "Xvfb_screen0") {
  const QString folder = folder_.path().c_str();
  const QString screen = QString("%1x%2x24").arg(kWidth).arg(kHeight);
  server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-fbdir", folder, "-noreset", "-nocursor"});
  // Xvfb writes its display number to standard output once it is ready, so the first output also
  // tells that the frame buffer file can be opened.
  if (!server_.waitForReadyRead() || !frame_buffer_.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("Xvfb did not start");
  }
  while (!server_.canReadLine() && server_.waitForReadyRead()) continue;
  // This list replaces the inherited environment entirely. A reply of 99 becomes DISPLAY=:99.
  environment_ = {"DISPLAY=:" + server_.readLine().trimmed(), "HOME=" + folder, "XDG_RUNTIME_DIR=" + folder,
                  "LANG=C.UTF-8", QString("LSAN_OPTIONS=suppressions='%1'").arg(TALVOCAR_KNOWN_LEAKS)};
  std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_all);
  // The file begins with a header and a colour table, so the pixels are found by counting back
  // from its end. The image wraps the mapped bytes without copying them.
  const uchar* pixels = frame_buffer_.map(frame_buffer_.size() - kScreenBytes, kScreenBytes);
  screen_ = QImage(pixels, kWidth, kHeight, QImage::Format_RGB32);
}

RealWindow::~RealWindow() {
  program_.kill();
  program_.waitForFinished();
  server_.terminate();
  server_.waitForFinished();
}

bool RealWindow::Launch() {
  program_.setEnvironment(environment_);
  program_.setProcessChannelMode(QProcess::ForwardedChannels);
  program_.start(TALVOCAR_PROGRAM, {});
  // The row is stored and tested at once: it stays -1 while the screen is black.
  return Await([this] { return (top_ = TopOfWindow()) >= 0; });
}

bool RealWindow::Quit() {
  program_.terminate();
  return program_.waitForFinished() && program_.exitStatus() == QProcess::NormalExit && program_.exitCode() == 0;
}

void RealWindow::Resize(int width, int height) {
  Xdotool({"search", "--onlyvisible", "--name", "^Talvocar$", "windowsize", "%1", QString::number(width),
           QString::number(height)});
  // A window of 300 by 420 gives min(0.4, 0.315) = 0.315; the stage is then 236 wide, and the
  // corner lies at (32, 0).
  scale_ = std::min(width / kStageWidth, height / kStageHeight);
  corner_ = QPoint(static_cast<int>(std::lround((width - kStageWidth * scale_) / 2)),
                   static_cast<int>(std::lround((height - kStageHeight * scale_) / 2)));
}

QColor RealWindow::ColorAt(int x, int y) const { return screen_.pixel(OnScreen(x, y)); }

void RealWindow::Click(int x, int y) {
  const QPoint pixel = OnScreen(x, y);
  Xdotool({"mousemove", QString::number(pixel.x()), QString::number(pixel.y()), "click", "1"});
}

bool RealWindow::Await(const std::function<bool()>& condition) {
  for (const QDeadlineTimer deadline(std::chrono::minutes(1)); !condition();) {
    // Waiting one millisecond is also the pause between two looks. It returns false for a program
    // that had already ended, hence the separate check of the state.
    if (program_.waitForFinished(1) || program_.state() == QProcess::NotRunning || deadline.hasExpired()) return false;
  }
  return true;
}

QPoint RealWindow::OnScreen(int x, int y) const {
  return corner_ + QPoint(static_cast<int>(x * scale_), top_ + static_cast<int>(y * scale_));
}

void RealWindow::Xdotool(const QStringList& arguments) const {
  QProcess xdotool;
  xdotool.setEnvironment(environment_);
  xdotool.start("xdotool", arguments);
  xdotool.waitForFinished();
}

int RealWindow::TopOfWindow() const {
  for (int y = 0; y < kHeight; ++y) {
    if (QColor(screen_.pixel(kWidth / 2, y)) != Qt::black) return y;
  }
  return -1;
}

}  // namespace talvocar
