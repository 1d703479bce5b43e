#pragma once

#include <string>

#include "stage/node.h"
#include "stage/text_layout.h"

namespace talvocar {

/// A text in a box. It shrinks to fit and is never cut off.
class Text : public Node {
 public:
  Text(std::string name, const Rect& place, const TextStyle& style, std::string text = {});

  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }

  void SetText(std::string text) { Change(text_, std::move(text)); }
  void SetColor(Color color) { Change(style_.color, color); }

 protected:
  void Paint(Canvas& canvas) const override;

 private:
  TextStyle style_;
  std::string text_;
};

}  // namespace talvocar
