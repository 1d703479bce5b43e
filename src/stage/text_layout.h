#pragma once

#include <string_view>

#include "stage/canvas.h"

namespace talvocar {

/// The line break of every text of the application.
inline constexpr const char* Creturn = "\r";

enum class Align { kLeft, kCenter, kRight };

/// How a text is set. Start from a style of art/type.h and change what differs: `kBody.Sized(24).Left()`.
struct TextStyle {
  Font font;
  Color color;
  Align align = Align::kCenter;
  bool wraps = false;   ///< Lines also break at blanks, before the text shrinks.
  bool at_top = false;  ///< The text starts at the top of its box and not around its middle.

  constexpr TextStyle Sized(double size) const {
    return {{size, font.face, font.tracking}, color, align, wraps, at_top};
  }
  constexpr TextStyle In(Face face) const { return {{font.size, face, font.tracking}, color, align, wraps, at_top}; }
  constexpr TextStyle Colored(Color other) const { return {font, other, align, wraps, at_top}; }
  constexpr TextStyle Left() const { return {font, color, Align::kLeft, wraps, at_top}; }
  constexpr TextStyle Right() const { return {font, color, Align::kRight, wraps, at_top}; }
  constexpr TextStyle Wrapped() const { return {font, color, align, true, at_top}; }
  constexpr TextStyle AtTop() const { return {font, color, align, wraps, true}; }
};

/// Sets `text` in `box`, shrunk as far as it must be to fit. Line breaks before the first word are dropped, since the
/// box already places the text. Returns the right end of the last line, at the height of its middle.
Point DrawText(Canvas& canvas, std::string_view text, const Rect& box, const TextStyle& style);

}  // namespace talvocar
