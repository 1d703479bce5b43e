/*
 * Lays out and words the parts that the study screens share. `AddStepper` puts its parts straight
 * on the host under the given names, and hands back only the text of the value.
 */
#include "pushfold/study_widgets.h"

#include "art/type.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar::pushfold {
namespace {

constexpr Seconds kPulseSwing = 0.2s;

}  // namespace

Text& AddStepper(Node& host, const Rect& place, const StepperNames& names, std::string caption) {
  const Point middle = place.center();
  host.Add<Panel>("stepper", place);
  host.Add<Text>(names.caption, Rect::Around(middle + Point{0, -28}, 156, 26), art::kCaption.Sized(20),
                 std::move(caption));
  // Both buttons are centred 54 in from their edge: at x 74 and 317 in `kLeftStepper`.
  host.Add<IconButton>(names.minus, Point{place.x + 54, middle.y}, "remove");
  host.Add<IconButton>(names.plus, Point{place.right() - 54, middle.y}, "add");
  return host.Add<Text>(names.value, Rect::Around(middle + Point{0, 16}, 140, 52), art::kDisplay.Sized(48));
}

// Index 0 is SB at a ring table but BB heads-up, so the table decides the wording: "CO", "BB
// calls" or "SB pushes".
std::string SeatLabel(Seat seat, const StudySettings& settings) {
  std::string label(SeatName(seat, settings.heads_up()));
  if (settings.heads_up()) label += seat == Seat::kHeadsUpCaller ? " calls" : " pushes";
  return label;
}

void MarkChosen(Text& label, bool chosen) { label.SetColor(chosen ? art::kAccent : art::kMuted); }

void AnimeIcone(Node& icon) {
  icon.SetScale(1);  // a pulse that cuts another short must still end at the normal size
  icon.Tween({.scale = 1.1}, {.duration = kPulseSwing, .ease = Ease::kExpoInOut, .repeats = 1});
}

}  // namespace talvocar::pushfold
