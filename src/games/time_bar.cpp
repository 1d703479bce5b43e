/*
 * Runs the countdown as a tween on the width of the bar's fill, so the width left gives the score
 * and the tween's end is the time-out. Start takes the length of a run from the pace that
 * InitVisuel set and AddTime shortens.
 */
#include "games/time_bar.h"

#include <algorithm>

namespace talvocar {
namespace {

constexpr Rect kPlace = Rect::Around({375, 152}, goStartingSize, 24);
constexpr double kAboveTheScreen = -100;
constexpr Seconds kSlideDelay = 1s;
constexpr Seconds kSlideTime = 0.5s;
constexpr Seconds kDrainTime = 1s;
constexpr Seconds kRefillTime = 1s;
constexpr Seconds kChampionsMargin = 1s;

}  // namespace

O_DEAL_TIMEBAR::O_DEAL_TIMEBAR(Action on_time_out, Action on_champion)
    : Bar("TIMEBARRE", kPlace, "ioTIMEBAR_TIME"),
      on_time_out_(std::move(on_time_out)),
      on_champion_(std::move(on_champion)) {}

void O_DEAL_TIMEBAR::SlideIn() {
  SetY(kAboveTheScreen);
  SetVisible(true);
  Tween({.y = kPlace.center().y}, {.duration = kSlideTime, .delay = kSlideDelay});
}

void O_DEAL_TIMEBAR::InitVisuel(const Pace& pace) {
  pace_ = pace;
  run_time_ = {};  // for an answer that comes before the next run starts
  fill().KillTweens();
  ReInit();
  SetVisible(true);
}

void O_DEAL_TIMEBAR::Start(std::optional<Seconds> VilainTimer) {
  const Seconds full_time = pace_.goTotalTime;
  run_time_ = full_time;
  run_ = fill().Tween({.width = 0}, {.duration = full_time, .on_end = on_time_out_});
  if (!VilainTimer) return;
  // A recorded time that reaches the run's end is moved to a second before it: in a 10 s run, 12 s
  // becomes 9 s, while 8 s stays.
  VilainClicTween = After(*VilainTimer < full_time ? *VilainTimer : full_time - kChampionsMargin, on_champion_);
}

void O_DEAL_TIMEBAR::Pause() {
  // Read before the kill: getScoreNumber measures only a pending run, and would otherwise return
  // the full time that Start stored.
  run_time_ = getScoreNumber();
  run_.Kill();
  VilainClicTween.Kill();
}

void O_DEAL_TIMEBAR::VideBarre() { fill().Tween({.width = 0}, {.duration = kDrainTime}); }

void O_DEAL_TIMEBAR::AddTime() {
  const auto shorten = [this] { pace_.goTotalTime = std::max(pace_.goTotalTime - pace_.FasterParam, pace_.MaxSpeed); };
  fill().Tween({.width = goStartingSize}, {.duration = kRefillTime, .on_end = shorten});
}

}  // namespace talvocar
