#pragma once

#include <string_view>

#include "art/palette.h"
#include "stage/canvas.h"

namespace talvocar::art {

struct ChipColors {
  Color body;
  Color marks;

  bool operator==(const ChipColors&) const = default;
};

inline constexpr ChipColors kLitChip{kAccent, kWhite};
inline constexpr ChipColors kIdleChip{kLine, Color::Rgb(0x5E786E)};

/// A poker chip seen from above, filling the square `place` and turned by `degrees`.
void DrawChip(Canvas& canvas, const Rect& place, ChipColors colors, double degrees = 0);

/// A round marker with a word on it, such as the dealer's button.
void DrawMarker(Canvas& canvas, const Rect& place, std::string_view word, Color body, Color ink);

}  // namespace talvocar::art
