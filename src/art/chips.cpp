#include "art/chips.h"

#include "stage/text_layout.h"

namespace talvocar::art {

void DrawChip(Canvas& canvas, const Rect& place, ChipColors colors, double degrees) {
  constexpr int kMarks = 6;
  static const Path kMark("M -10 -49 Q 0 -51 10 -49 L 7.5 -35 Q 0 -36.5 -7.5 -35 Z");
  const CanvasScope scope(canvas, Transform::At(place.center(), place.w / 100));
  canvas.FillCircle({}, 50, colors.body);
  for (int mark = 0; mark < kMarks; ++mark) {
    const CanvasScope turned(canvas, Transform::At({}, 1, degrees + mark * 360.0 / kMarks));
    canvas.FillPath(kMark, colors.marks);
  }
  canvas.FillCircle({}, 29, colors.body.Mixed(kBlack, 0.26));
  canvas.FillCircle({}, 23, colors.body.Mixed(kBlack, 0.1));
}

void DrawMarker(Canvas& canvas, const Rect& place, std::string_view word, Color body, Color ink) {
  canvas.FillEllipse(place.Moved(0, place.h * 0.06), kShade);
  canvas.FillEllipse(place, body);
  DrawText(canvas, word, place.Inset(place.w * 0.14), {{place.h * 0.46, Face::kHeavy}, ink});
}

}  // namespace talvocar::art
