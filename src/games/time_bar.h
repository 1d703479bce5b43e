#pragma once

#include <optional>

#include "games/points.h"
#include "ui/widgets/bar.h"

namespace talvocar {

/// The bar `TIMEBARRE` that empties while the player looks for an answer. It stands under the score panel.
class O_DEAL_TIMEBAR : public Bar {
 public:
  /// `on_time_out` hears of a run that reaches its end, `on_champion` of the champion's moment in a duel.
  O_DEAL_TIMEBAR(Action on_time_out, Action on_champion);

  /// At the start of a game: shows it above the screen, from where it slides to its place a second later.
  void SlideIn();
  /// Fills it at once.
  void ReInit() { fill().SetWidth(goStartingSize); }
  /// Shows it full, with a new pace. A refill under way ends without shortening the next run.
  void InitVisuel(const Pace& pace);

  /// Starts a run. `VilainTimer` is the champion's recorded answer time; he always answers before the run ends.
  void Start(std::optional<Seconds> VilainTimer = std::nullopt);
  /// Stops the run for good, and the champion's pending answer with it: no resume-all restarts either.
  void Pause();
  /// Drains it in a second, which is no time-out.
  void VideBarre();
  /// Refills it in a second, and then shortens the next run by one step.
  void AddTime();

  /// The points for the width at which it stands; see `PointsFor`.
  int getScore(int hand, int choices) const { return PointsFor(fill().width(), hand, choices, pace_.goTotalTime); }
  /// How long the current or last run has lasted, pauses not counted.
  Seconds getScoreNumber() const { return run_.pending() ? run_.elapsed() : run_time_; }

 private:
  Action on_time_out_;
  Action on_champion_;
  Pace pace_;
  Seconds run_time_{};
  TaskHandle run_;
  TaskHandle VilainClicTween;  ///< The champion's pending answer.
};

}  // namespace talvocar
