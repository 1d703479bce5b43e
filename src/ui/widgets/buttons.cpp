/*
 * Paints pill buttons, whose look picks the colours, and round icon buttons.
 */
#include "ui/widgets/buttons.h"

#include <algorithm>

#include "art/controls.h"
#include "art/type.h"

namespace talvocar {
namespace {

Color FillOf(Button::Look look) {
  // Indexed by the look, so the order must match the enum: primary, quiet, good, bad.
  return std::array{art::kAccent, art::kRaised, art::kGood, art::kBad}[static_cast<int>(look)];
}

TextStyle CaptionStyle(Button::Look look, double height) {
  // A button 100 high gets a caption of 36, and above a height of about 111 the size stays at 40.
  const TextStyle style = art::kButtonText.Sized(std::min(height * 0.36, 40.0));
  return look == Button::Look::kQuiet || look == Button::Look::kBad ? style.Colored(art::kWhite) : style;
}

}  // namespace

Button::Button(std::string name, const Rect& place, std::string caption, Look look, std::string caption_name)
    : Node(std::move(name), place),
      look_(look),
      caption_(Add<Text>(std::move(caption_name), box().Inset(place.h / 4, 8), CaptionStyle(look, place.h),
                         std::move(caption))) {}

void Button::Paint(Canvas& canvas) const {
  // Drawn first and 5 lower, so that it shows as an edge under the pill.
  art::DrawPill(canvas, box().Moved(0, 5), art::kShade);
  art::DrawPill(canvas, box(), FillOf(look_));
  if (look_ == Look::kQuiet) canvas.StrokeRect(box(), art::kLine.Mixed(art::kMuted, 0.3), 2, height() / 2);
}

IconButton::IconButton(std::string name, Point center, std::string icon)
    : Node(std::move(name), Rect::Around(center, 92)), icon_(std::move(icon)) {}

void IconButton::Paint(Canvas& canvas) const {
  canvas.FillCircle({}, 39, art::kShade);
  art::DrawIcon(canvas, icon_, Rect::Around({}, 44));
}

}  // namespace talvocar
