/*
 * Lays a text out in a box and draws it line by line. `Fit` breaks it through `BreakLines` and
 * lowers the size until the lines fit, and `DrawText` then places them with the fitted font. The
 * lines are views into the caller's text, not copies.
 */
#include "stage/text_layout.h"

#include <algorithm>
#include <vector>

namespace talvocar {
namespace {

// As shares of the font's size.
constexpr double kLinePitch = 1.32;
constexpr double kCapitalHeight = 0.727;

using Lines = std::vector<std::string_view>;

/// Cuts the front off `text` up to `end`, and drops the separator that stands there.
std::string_view TakeUpTo(std::string_view& text, std::size_t end) {
  const std::string_view front = text.substr(0, end);
  // With "ab cd" and 2, "ab" is returned and "cd" is left; `npos` takes everything.
  text.remove_prefix(std::min(front.size() + 1, text.size()));
  return front;
}

/// Where the longest run of whole words that fits `width` ends. It holds at least one word.
std::size_t LineEnd(Canvas& canvas, std::string_view words, const Font& font, double width) {
  std::size_t end = words.find(' ', 1);
  while (end != std::string_view::npos) {
    const std::size_t next = words.find(' ', end + 1);
    // Once the whole rest fits, `end` becomes `npos`. The first word is not measured alone; if it
    // is too wide, `Fit` shrinks the font.
    if (canvas.TextWidth(words.substr(0, next), font) > width) break;
    end = next;
  }
  return end;
}

Lines BreakLines(Canvas& canvas, std::string_view text, const TextStyle& style, double width) {
  Lines lines;
  // Even an empty text gives one line, which `HeightOf` relies on when it subtracts 1.
  do {
    std::string_view words = TakeUpTo(text, text.find(Creturn));
    do {
      lines.push_back(TakeUpTo(words, style.wraps ? LineEnd(canvas, words, style.font, width) : words.size()));
    } while (!words.empty());
  } while (!text.empty());
  return lines;
}

double HeightOf(const Lines& lines, const Font& font) {
  // Three lines at size 20 are 20 * (1 + 1.32 * 2) = 72.8 high.
  return font.size * (1 + kLinePitch * static_cast<double>(lines.size() - 1));
}

double WidthOf(Canvas& canvas, const Lines& lines, const Font& font) {
  double widest = 0;
  for (const std::string_view line : lines) widest = std::max(widest, canvas.TextWidth(line, font));
  return widest;
}

/// Breaks `text` into lines and lowers the size in `style` until they fit `box`.
Lines Fit(Canvas& canvas, std::string_view text, const Rect& box, TextStyle& style) {
  constexpr double kSmallestRewrapped = 12;
  Lines lines = BreakLines(canvas, text, style, box.w);
  // Smaller type may need fewer lines, so the text is broken again at each size.
  while (style.wraps && HeightOf(lines, style.font) > box.h && style.font.size > kSmallestRewrapped) {
    style.font.size -= 1;
    lines = BreakLines(canvas, text, style, box.w);
  }
  const double width = std::max(WidthOf(canvas, lines, style.font), box.w);
  style.font.size *= std::min({1.0, box.w / width, box.h / HeightOf(lines, style.font)});
  return lines;
}

}  // namespace

Point DrawText(Canvas& canvas, std::string_view text, const Rect& box, const TextStyle& style) {
  if (box.empty()) return box.center();
  text.remove_prefix(std::min(text.find_first_not_of(Creturn), text.size()));
  TextStyle fitted = style;
  const Lines lines = Fit(canvas, text, box, fitted);
  const Font& font = fitted.font;

  const double top = style.at_top ? box.y : box.center().y - HeightOf(lines, font) / 2;
  const double share_left = style.align == Align::kLeft ? 0 : style.align == Align::kCenter ? 0.5 : 1;
  // Starts one pitch above the first line's middle, since the loop adds the pitch before it draws:
  // with size 20 and top 100, y goes from 83.6 to 110.
  Point end{0, top + font.size * (0.5 - kLinePitch)};
  for (const std::string_view line : lines) {
    const double width = canvas.TextWidth(line, font);
    const double left = box.x + (box.w - width) * share_left;
    end = {left + width, end.y + font.size * kLinePitch};
    canvas.FillText(line, {left, end.y + font.size * kCapitalHeight / 2}, font, style.color);
  }
  return end;
}

}  // namespace talvocar
