/*
 * Paints the backgrounds behind screens and the black mask around the stage.
 */
#include "ui/widgets/background.h"

#include <string>

#include "art/backgrounds.h"

namespace talvocar {

void O_BG::Paint(Canvas& canvas) const {
  if (look_ == Look::kVeil) return canvas.FillRect(kStage, art::kBlack.WithAlpha(0.74));
  // The key names both look and frame, as in "felt 2", because the kept picture depends on both.
  const std::string key = (look_ == Look::kFelt ? "felt " : "ground ") + std::to_string(frame());
  canvas.DrawKept(key, kStage, [this](Canvas& kept) {
    look_ == Look::kFelt ? art::DrawFelt(kept) : art::DrawGround(kept);
    if (frame() == kRight) art::DrawRightGlow(kept);
    if (frame() == kWrong) art::DrawWrongGlow(kept);
  });
}

void O_BGMASK::Paint(Canvas& canvas) const {
  constexpr double kReach = 20000;
  constexpr Rect kAround = kStage.Inset(-kReach);
  // The left and right sides take the full height, the other two only the stage's width, so none
  // overlap.
  for (const Rect& side : {Rect{kAround.x, kAround.y, kReach, kAround.h}, Rect{kStage.w, kAround.y, kReach, kAround.h},
                           Rect{0, kAround.y, kStage.w, kReach}, Rect{0, kStage.h, kStage.w, kReach}}) {
    canvas.FillRect(side, art::kBlack);
  }
}

}  // namespace talvocar
