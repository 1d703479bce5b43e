/*
 * Gives a card its movements as tweens from wherever it stands, and paints it at any stage of
 * them. `PutFaceDown` resets all but the position, which the caller sets.
 */
#include "games/dealer/table_card.h"

namespace talvocar::dealer {
namespace {

constexpr double kPulseScale = 2.5;
constexpr double kRise = 55;
constexpr Seconds kRiseTime = 0.5s;
constexpr Seconds kSlideOffTime = 1s;

}  // namespace

void TableCard::PutFaceDown(double tilt) {
  KillTweens();
  SetCard(std::nullopt);
  SetRim(std::nullopt);
  SetRotation(tilt);
  SetScale(1);
  Change(aside_, 0.0);
  SetVisible(true);
}

void TableCard::Pulse(Seconds leg, int legs, Point shift) {
  // The first leg is not a repeat, so 6 legs take 5 repeats.
  Tween({.x = x() + shift.x, .y = y() + shift.y, .scale = kPulseScale},
        {.duration = leg, .ease = Ease::kExpoInOut, .repeats = legs - 1});
}

Rect TableCard::SwollenBounds() const {
  const Transform swollen = parent()->ToStage() * Transform::At(position(), kPulseScale, rotation());
  // The negative inset widens the box by the reach of the rim.
  return swollen.Apply(box().Inset(-art::kCardRimReach));
}

void TableCard::StepAside(Seconds delay) {
  const auto dull = [this](double progress) { Change(aside_, progress); };
  Tween({.y = y() - kRise}, {.duration = kRiseTime, .delay = delay, .on_step = dull});
}

void TableCard::SlideOff(double by) { Tween({.x = x() + by}, {.duration = kSlideOffTime}); }

void TableCard::Paint(Canvas& canvas) const {
  // A pulse lingers at both ends and rushes in between, so the pictures of the two ends serve for all of it.
  const double nearer_end = scale() < (1 + kPulseScale) / 2 ? 1 : kPulseScale;
  if (aside_ < 1) canvas.DrawStretched(scale() / nearer_end, [this](Canvas& kept) { CardView::Paint(kept); });
  // The dulled face fades in over the normal one, which is no longer drawn once `aside_` reaches
  // 1. A card that lies face down has no dulled picture.
  if (const auto face = card(); face && aside_ > 0) {
    const CanvasScope fading_in(canvas, {}, aside_);
    art::DrawCardSetAside(canvas, *face, box());
  }
}

}  // namespace talvocar::dealer
