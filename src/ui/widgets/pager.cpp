/*
 * Turns pages by swipe or by dot. Open sets the count and the first page, NoteRelease judges a
 * release against the noted press, and both go through TurnTo, which keeps one dot lit.
 */
#include "ui/widgets/pager.h"

#include <cmath>
#include <utility>

#include "art/controls.h"
#include "ui/widgets/buttons.h"

namespace talvocar {
namespace {

constexpr double kDotPitch = 80;
constexpr double kLongestTap = 100;

/// On frame 2 it is the dot of the current page.
class Dot : public Node {
 public:
  explicit Dot(int page) : Node("PAST_" + std::to_string(page), Point{page * kDotPitch, 0}) {
    // As wide as the pitch, so neighbouring areas meet without a gap.
    Add<TapArea>("DUMMY", Rect::Around({}, kDotPitch));
  }

 protected:
  void Paint(Canvas& canvas) const override {
    if (frame() == 2) return art::DrawPill(canvas, Rect::Around({}, 44, 20), art::kAccent);
    canvas.FillCircle({}, 10, art::kLine.Mixed(art::kMuted, 0.3));
  }
};

}  // namespace

Pager::Pager(double y, int most_pages) : Node("pager", Point{0, y}) {
  for (int page = 0; page < most_pages; ++page) dots_.push_back(&Add<Dot>(page));
}

void Pager::Open(int page_count, int page) {
  // Set before TurnTo, which checks against it. It must not exceed the number of dots made.
  page_count_ = page_count;
  press_x_.reset();
  // Three pages start 80 left of the centre.
  SetX(kStage.center().x - kDotPitch * (page_count - 1) / 2);
  for (int dot = 0; dot < std::ssize(dots_); ++dot) dots_[dot]->SetVisible(dot < page_count);
  TurnTo(page);
}

Pager::Gesture Pager::NoteRelease(const Press& release) {
  const std::optional<double> from = std::exchange(press_x_, std::nullopt);
  if (!from) return Gesture::kNothing;
  const double moved = release.at.x - *from;
  // A swipe to the left goes forward. Past either end TurnTo refuses and the page stays.
  if (std::abs(moved) > kLongestTap) return TurnTo(page_ + (moved < 0 ? 1 : -1));
  const int dot = release.IndexIn(dots_);
  return dot >= 0 ? TurnTo(dot) : Gesture::kTap;
}

Pager::Gesture Pager::TurnTo(int page) {
  if (page < 0 || page >= page_count_) return Gesture::kNothing;
  // Unlit first, so that turning to the current page leaves its dot lit.
  dots_[page_]->SetFrame(1);
  page_ = page;
  dots_[page_]->SetFrame(2);
  return Gesture::kPageTurned;
}

}  // namespace talvocar
