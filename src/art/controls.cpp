/*
 * Draws the simple shapes that screens are built from, straight onto the canvas in the coordinates
 * of the place given.
 */
#include "art/controls.h"

#include <algorithm>

namespace talvocar::art {

void DrawPanel(Canvas& canvas, const Rect& place, Color fill, Color line, double corner) {
  canvas.FillRect(place, fill, corner);
  canvas.StrokeRect(place, line, 2, corner);
}

void DrawPill(Canvas& canvas, const Rect& place, Color color) {
  // Half the shorter side also suits a bar that is narrower than it is high: a fill 10 wide and 20
  // high gets a radius of 5.
  canvas.FillRect(place, color, std::min(place.w, place.h) / 2);
}

void DrawBar(Canvas& canvas, const Rect& place, double share, Color color) {
  DrawPill(canvas, place, kShade);
  // The share is not clamped, so a value above 1 would run past the well.
  DrawPill(canvas, {place.x, place.y, place.w * share, place.h}, color);
}

void DrawIcon(Canvas& canvas, std::string_view name, const Rect& place, Color color) {
  canvas.FillText(name, {place.x, place.bottom()}, {place.h, Face::kIcons}, color);
}

void DrawStar(Canvas& canvas, const Rect& place, Color color) {
  static const Path kStar("M 50 2 L 64 35 L 100 38 L 73 62 L 81 97 L 50 78 L 19 97 L 27 62 L 0 38 L 36 35 Z");
  const CanvasScope scope(canvas, Transform::At({place.x, place.y}, place.w / 100));
  canvas.FillPath(kStar, color);
}

}  // namespace talvocar::art
