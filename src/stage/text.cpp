/*
 * Draws a node's string into its box, with line breaks and shrinking left to `DrawText`.
 */
#include "stage/text.h"

namespace talvocar {

Text::Text(std::string name, const Rect& place, const TextStyle& style, std::string text)
    : Node(std::move(name), place), style_(style), text_(std::move(text)) {}

void Text::Paint(Canvas& canvas) const {
  if (!text_.empty()) DrawText(canvas, text_, box(), style_);
}

}  // namespace talvocar
