/*
 * A text that the keyboard edits: keys arrive one at a time, and the caret shows only while this
 * node has the focus.
 */
#include "stage/input_text.h"

#include "stage/stage.h"

namespace talvocar {

InputText::InputText(std::string name, const Rect& place, const TextStyle& style, std::string accepted,
                     std::size_t max_length)
    : Text(std::move(name), place, style), accepted_(std::move(accepted)), max_length_(max_length) {}

void InputText::TakeKey(char key) {
  if (key == '\r') return stage().SetKeyboardFocus(nullptr);
  if (key == '\b') return RubOut();
  // A key that is not accepted, or that comes when the text is full, is ignored. The length counts
  // bytes.
  if (text().size() < max_length_ && accepted_.find(key) != std::string::npos) SetText(text() + key);
}

void InputText::Paint(Canvas& canvas) const {
  // Drawing returns where the text ends, which is where the caret goes.
  const Point end = DrawText(canvas, text(), box(), style());
  if (stage().keyboard_focus() != this) return;
  canvas.FillRect(Rect::Around({end.x + 5, end.y}, 3, style().font.size * 1.1), style().color);
}

void InputText::RubOut() {
  // A text that was set, not typed, may hold characters of several bytes.
  const auto continues_a_character = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
  // For "é", stored as C3 A9, the loop drops A9 and the next step C3. An empty text stays empty.
  std::string kept = text();
  while (!kept.empty() && continues_a_character(kept.back())) kept.pop_back();
  if (!kept.empty()) kept.pop_back();
  SetText(std::move(kept));
}

}  // namespace talvocar
