/*
 * Builds radio buttons from rolling chips. O_CASE swaps an idle chip and a turning one and hands
 * the angle from one to the other, while O_CASE_W keeps a single chip and derives its look from
 * the node's frame.
 */
#include "ui/widgets/radio.h"

#include <cmath>

#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar {
namespace {

constexpr Seconds kRadioTurn = 6s;

// The area is at least 80 across, so a button of the default size 44 can be hit well outside its
// chip.
void AddHitArea(Node& radio, double size) { radio.Add<TapArea>("DUM_RB", Rect::Around({}, std::max(size, 80.0))); }

void DrawPadlock(Canvas& canvas, const Rect& box) {
  canvas.FillEllipse(box.Inset(box.w * 0.1), art::kGround);
  art::DrawIcon(canvas, "lock", box.Inset(box.w * 0.22), art::kMuted);
}

}  // namespace

void RollingChip::Paint(Canvas& canvas) const { art::DrawChip(canvas, box(), colors_, degrees_); }

// Adds the step's share of a turn: 1.5 s of a 6 s turn is 90 degrees. The remainder keeps the
// angle below 360.
void RollingChip::Play(Seconds step) { degrees_ = std::fmod(degrees_ + 360 * (step / turn_), 360); }

O_CASE::O_CASE(std::string name, Point center, double size)
    : Node(std::move(name), center),
      CHIP_ROLL_N(Add<RollingChip>("CHIP_ROLL_N", Rect::Around({}, size), art::kIdleChip)),
      CHIP_ROLL_A(Add<RollingChip>("CHIP_ROLL_A", Rect::Around({}, size), art::kLitChip, kRadioTurn)) {
  AddHitArea(*this, size);
  Off();
}

void O_CASE::On() {
  CHIP_ROLL_N.SetVisible(false);
  CHIP_ROLL_A.SetVisible(true);
  CHIP_ROLL_A.SetPlaying(true);
}

void O_CASE::Off() {
  CHIP_ROLL_A.SetVisible(false);  // a hidden chip stands still, and later goes on from there
  CHIP_ROLL_N.SetVisible(true);
  // The idle chip takes the angle of the active one, so switching off does not make the picture
  // jump.
  CHIP_ROLL_N.Follow(CHIP_ROLL_A);
}

O_CASE_W::O_CASE_W(std::string name, Point center, double size)
    : Node(std::move(name), center),
      CHIP_ROLL(Add<RollingChip>("CHIP_ROLL", Rect::Around({}, size), art::kIdleChip, kRadioTurn)),
      padlock_(Add<Picture>("padlock", Rect::Around({}, size), DrawPadlock)) {
  AddHitArea(*this, size);
  padlock_.SetVisible(false);
}

void O_CASE_W::OnFrameChanged() {
  // A locked button shows the padlock over a chip that is idle and still, as when off.
  CHIP_ROLL.SetLit(frame() == kOn);
  CHIP_ROLL.SetPlaying(frame() == kOn);
  padlock_.SetVisible(IsLock());
}

}  // namespace talvocar
