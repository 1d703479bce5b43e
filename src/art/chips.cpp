/*
 * Paints chips in a square of 100 units around the origin and keeps each look under a key made of
 * its angle and colors. DrawMarker keeps nothing and draws straight onto the place.
 */
#include "art/chips.h"

#include <bit>
#include <string>

#include "stage/text_layout.h"

namespace talvocar::art {

namespace {

constexpr int kDegreesBetweenMarks = 60;

void PaintChip(Canvas& canvas, ChipColors colors, int first_mark) {
  static const Path kMark("M -10 -49 Q 0 -51 10 -49 L 7.5 -35 Q 0 -36.5 -7.5 -35 Z");
  // The body goes first, the marks over its edge, and the two darker discs last.
  canvas.FillCircle({}, 50, colors.body);
  for (int degrees = 0; degrees < 360; degrees += kDegreesBetweenMarks) {
    const CanvasScope turned(canvas, Transform::At({}, 1, first_mark + degrees));
    canvas.FillPath(kMark, colors.marks);
  }
  canvas.FillCircle({}, 29, colors.body.Mixed(kBlack, 0.26));
  canvas.FillCircle({}, 23, colors.body.Mixed(kBlack, 0.1));
}

}  // namespace

void DrawChip(Canvas& canvas, const Rect& place, ChipColors colors, double degrees) {
  // To the whole degree a turning chip has only sixty looks, so each can be kept.
  const int first_mark = static_cast<int>(degrees) % kDegreesBetweenMarks;
  // The cast compiles only while ChipColors is exactly eight bytes, so another field needs another
  // key.
  const std::string key =
      "chip " + std::to_string(first_mark) + ' ' + std::to_string(std::bit_cast<std::uint64_t>(colors));
  const CanvasScope scope(canvas, Transform::At(place.center(), place.w / 100));
  canvas.DrawKept(key, Rect::Around({}, 102), [&](Canvas& kept) { PaintChip(kept, colors, first_mark); });
}

void DrawMarker(Canvas& canvas, const Rect& place, std::string_view word, Color body, Color ink) {
  canvas.FillEllipse(place.Moved(0, place.h * 0.06), kShade);
  canvas.FillEllipse(place, body);
  DrawText(canvas, word, place.Inset(place.w * 0.14), {{place.h * 0.46, Face::kHeavy}, ink});
}

}  // namespace talvocar::art
