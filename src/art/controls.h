#pragma once

#include <string_view>

#include "art/palette.h"
#include "stage/canvas.h"

namespace talvocar::art {

/// The side margin of every screen.
inline constexpr double kMargin = 32;
inline constexpr double kContentWidth = kStage.w - 2 * kMargin;
/// Nothing goes below this line on a screen where the banner can show.
inline constexpr double kBannerTop = kStage.h - 100;

inline constexpr double kPanelCorner = 26;

/// A rounded panel with a fine line around it.
void DrawPanel(Canvas& canvas, const Rect& place, Color fill = kPanel, Color line = kLine,
               double corner = kPanelCorner);

/// A rectangle with fully round ends: a button, a bar, a name plate.
void DrawPill(Canvas& canvas, const Rect& place, Color color);

/// A bar filled to `share`, 0 to 1, for pictures. Screens place a `Bar`.
void DrawBar(Canvas& canvas, const Rect& place, double share, Color color = kAccent);

/// The icon of that name in the Material Icons set, such as "close", filling the square `place`.
void DrawIcon(Canvas& canvas, std::string_view name, const Rect& place, Color color = kText);

void DrawStar(Canvas& canvas, const Rect& place, Color color = kAccent);

}  // namespace talvocar::art
