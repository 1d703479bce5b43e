#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "stage/canvas.h"

namespace talvocar {

/// Draws nothing, and notes where each line of text would stand. Every letter is half as wide as the font is high.
class TextCanvas : public Canvas {
 public:
  struct Line {
    std::string text;
    double size;
    Rect bounds;  ///< From the baseline to the top of the capitals.
  };

  std::vector<Line> lines;

  void Push(const Transform& transform, double /*alpha*/) override { stack_.push_back(stack_.back() * transform); }
  void Pop() override { stack_.pop_back(); }
  void FillRect(const Rect&, const Brush&, double) override {}
  void StrokeRect(const Rect&, Color, double, double) override {}
  void FillEllipse(const Rect&, const Brush&) override {}
  void StrokeEllipse(const Rect&, Color, double) override {}
  void FillPath(const Path&, const Brush&) override {}
  void StrokePath(const Path&, Color, double) override {}
  void DrawKept(std::string_view /*key*/, const Rect& /*bounds*/, const Painter& paint) override { paint(*this); }

  double TextWidth(std::string_view line, const Font& font) override {
    return static_cast<double>(line.size()) * font.size / 2;
  }

  void FillText(std::string_view line, Point baseline, const Font& font, Color /*color*/) override {
    if (font.face == Face::kIcons) return;
    const Transform& to_stage = stack_.back();
    const double capitals = 0.727 * font.size;
    lines.push_back({std::string(line), font.size * std::hypot(to_stage.a, to_stage.b),
                     to_stage.Apply(Rect{baseline.x, baseline.y - capitals, TextWidth(line, font), capitals})});
  }

 private:
  std::vector<Transform> stack_{1};
};

}  // namespace talvocar
