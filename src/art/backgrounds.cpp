#include "art/backgrounds.h"

namespace talvocar::art {

void DrawGround(Canvas& canvas) { canvas.FillRect(kStage, Brush::Vertical(kStage, kPanel, kGround)); }

void DrawFelt(Canvas& canvas) { canvas.FillRect(kStage, Brush::Radial({375, 620}, 780, kFeltCenter, kFeltEdge)); }

void DrawGlow(Canvas& canvas, Color color) {
  canvas.FillRect(kStage, Brush::Radial(kStage.center(), 800, color.WithAlpha(0.04), color.WithAlpha(0.6)));
}

}  // namespace talvocar::art
