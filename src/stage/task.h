#pragma once

#include <vector>

#include "stage/lifetime.h"
#include "stage/timing.h"

namespace talvocar {

class Node;

/// A tween, delayed call or timer, as the scheduler keeps it. Each runs on a clock of its own, which a pause stops.
/// It first waits out its delay, then begins, then ends; a delayed call is a tween that moves nothing in no time.
class Task {
 public:
  enum class Kind { kTween, kTimer };

  Task(Kind kind, Lifetime::Watch owner, TweenTiming timing);

  /// Makes it move `node`, which must be its owner.
  void Aim(Node& node, const TweenGoal& goal);

  bool live() const { return !killed_ && !owner_.expired(); }
  bool running() const { return live() && !paused_; }
  bool paused() const { return paused_; }
  bool begun() const { return begun_; }
  bool is_timer() const { return kind_ == Kind::kTimer; }
  bool moves(const Node& node) const { return node_ == &node; }
  bool moving() const { return running() && begun_ && (!tracks_.empty() || on_step_); }
  Ticks elapsed() const { return begun_ ? clock_ - delay_ : Ticks{}; }

  /// The time until it begins or, once begun, ends.
  Ticks DueIn() const { return delay_ + (begun_ ? duration_ * (repeats_ + 1) : Ticks{}) - clock_; }

  void Kill() { killed_ = true; }
  void SetPaused(bool paused) { paused_ = paused; }

  /// Runs its clock by at most `DueIn` and moves its node.
  void Run(Ticks step);
  /// Reads the values that it starts from.
  void Begin();
  /// Stops moving what `newer` moves. With nothing left to move it ends, without its call.
  void YieldTo(const Task& newer);
  /// Arrives and makes its call. A timer then starts over.
  void End();

 private:
  /// One moving property.
  struct Track {
    std::size_t property;
    double from;
    double to;
  };

  void Move() const;

  Kind kind_;
  Lifetime::Watch owner_;
  Ticks delay_;
  Ticks duration_;
  int repeats_;
  Ease ease_;
  std::function<void(double)> on_step_;
  Action on_end_;
  Node* node_ = nullptr;
  std::vector<Track> tracks_;
  Ticks clock_{};
  bool begun_ = false;
  bool paused_ = false;
  bool killed_ = false;
};

}  // namespace talvocar
