/*
 * Fills the whole stage with a ground, or changes one already drawn: the green glow is translucent
 * and needs the ground beneath it, while the red one hides it.
 */
#include "art/backgrounds.h"

namespace talvocar::art {

void DrawGround(Canvas& canvas) { canvas.FillRect(kStage, Brush::Vertical(kStage, kPanel, kGround)); }

void DrawFelt(Canvas& canvas) { canvas.FillRect(kStage, Brush::Radial({375, 620}, 780, kFeltCenter, kFeltEdge)); }

void DrawRightGlow(Canvas& canvas) {
  canvas.FillRect(kStage, Brush::Radial(kStage.center(), 800, kGood.WithAlpha(0.04), kGood.WithAlpha(0.6)));
}

void DrawWrongGlow(Canvas& canvas) {
  // Opaque, because red over green is mud.
  canvas.FillRect(kStage, Brush::Radial(kStage.center(), 800, Color::Rgb(0x2E0D10), Color::Rgb(0x7E1B1F)));
}

}  // namespace talvocar::art
