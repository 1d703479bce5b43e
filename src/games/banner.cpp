/*
 * Slides a text banner in to the stage's centre, holds it, slides it out to the left, then hides
 * it and runs a follow-up action. Tweens and timers drive the sequence, and `Stop` cancels
 * whatever is pending.
 */
#include "games/banner.h"

#include "art/controls.h"
#include "art/type.h"

namespace talvocar {
namespace {

constexpr Seconds kBannerSlide = 0.5s;
constexpr Seconds kHiddenAfterLeaving = 1s;
constexpr Seconds kDealCall = 1.5s;
constexpr Seconds kStartBannerLeaves = 2.5s;
constexpr double kRestingX = kStage.center().x;
constexpr double kGoneX = -400;

}  // namespace

Banner::Banner(std::string name, double y)
    : Node(std::move(name), Rect::Around({kRestingX, y}, 600, 150)),
      txtHelp(Add<Text>("txtHelp", box().Inset(50, 20), art::kDisplay.Sized(72))) {
  SetVisible(false);
  LetPressesThrough();
}

void Banner::Run(std::string text, const BannerRun& run, Action then) {
  // Without this, the timer of an earlier run could hide the new banner midway.
  Stop();
  txtHelp.SetText(std::move(text));
  SetX(run.from_x);
  SetVisible(true);
  Raise();
  Tween({.x = kRestingX}, {.duration = kBannerSlide, .delay = run.enters});
  Tween({.x = kGoneX}, {.duration = kBannerSlide, .delay = run.leaves});
  // For the start banner, the slide out begins at 2.5 s and ends at 3 s; hiding and `then` come at
  // 3.5 s.
  ending_ = After(run.leaves + kHiddenAfterLeaving, [this, then = std::move(then)] {
    SetVisible(false);
    if (then) then();
  });
}

void Banner::ShowStart(Seconds enters, Action then) {
  Run("Shuffle Up", {.enters = enters, .leaves = kStartBannerLeaves}, std::move(then));
  // Set after `Run`, whose `Stop` would kill it.
  rewording_ = After(kDealCall, [this] { txtHelp.SetText("Deal"); });
}

void Banner::Stop() {
  KillTweens();
  rewording_.Kill();
  ending_.Kill();
}

void Banner::Paint(Canvas& canvas) const {
  art::DrawPill(canvas, box(), art::kGround);
  canvas.StrokeRect(box(), art::kAccent, 4, height() / 2);
}

}  // namespace talvocar
