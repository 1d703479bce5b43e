#pragma once

#include <QCache>
#include <QFont>
#include <QPainterPath>
#include <array>
#include <string>
#include <string_view>

#include "stage/canvas.h"

namespace talvocar {

/// Turns lines of text into outlines, in the fonts that are built into the program. Needs a `QGuiApplication`.
class Typesetter {
 public:
  /// Every line is set at this size, and scaled when it is drawn.
  static constexpr int kSize = 100;

  struct Line {
    QPainterPath outline;  ///< From the left end of the baseline.
    QRectF bounds;
    double width = 0;
  };

  Typesetter();

  /// Names `text` in that face and tracking, at any size.
  static std::string KeyOf(std::string_view text, const Font& font);

  Line Set(std::string_view text, const Font& font);

 private:
  std::array<QFont, 5> faces_;
  QCache<std::string, Line> lines_{1000};
};

}  // namespace talvocar
