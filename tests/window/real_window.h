#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <functional>

#include "support/scratch_folder.h"

namespace talvocar {

/// The real program on an X server of its own, whose screen can be read and clicked. The screen is just large enough
/// for the window to open at one pixel a unit.
class RealWindow {
 public:
  RealWindow();
  ~RealWindow();

  /// Starts the program and returns once it has painted. False if it never does.
  bool Launch();
  /// Asks the program to stop, and tells whether it ended well.
  bool Quit();
  qint64 process_id() const { return program_.processId(); }

  /// Asks the X server to give the window that many pixels, as a player dragging its edge would.
  void Resize(int width, int height);

  /// In the stage's coordinates, at the scale and place that the stage should have in the window's present size.
  QColor ColorAt(int x, int y) const;
  void Click(int x, int y);

  /// Returns true as soon as `condition` holds, and false if the program ends or a minute passes first.
  bool Await(const std::function<bool()>& condition);

 private:
  /// The first row of the screen that is not black, or -1.
  int TopOfWindow() const;
  /// The pixel of the screen that shows that point of the stage.
  QPoint OnScreen(int x, int y) const;
  /// Runs xdotool with these arguments on this X server.
  void Xdotool(const QStringList& arguments) const;

  ScratchFolder folder_;
  QProcess server_;
  QProcess program_;
  QStringList environment_;
  QFile frame_buffer_;
  QImage screen_;  ///< Lies in the server's own memory, and so is always current.
  int top_ = 0;
  // Where the stage lies in the window: as large as fits, in the middle.
  double scale_ = 1;
  QPoint corner_;
};

}  // namespace talvocar
