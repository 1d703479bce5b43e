#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "stage/lifetime.h"
#include "stage/timing.h"

namespace talvocar {

class Node;

/// Every tween, delayed call and timer, on one clock. Each has an owner and ends with it.
class Scheduler {
 public:
  /// Reads its start values when its delay ends, and then takes its properties from any tween that is moving them.
  TaskHandle Tween(Node& node, const TweenGoal& goal, TweenTiming timing);
  TaskHandle After(const Lifetime& owner, Seconds delay, Action action);
  /// A repeating timer. Unlike a delayed call, it is out of reach of the three operations below.
  TaskHandle Every(const Lifetime& owner, Seconds period, Action action);

  /// Pauses the tweens and delayed calls that exist now; those started afterwards run.
  void PauseAll();
  /// Also resumes what was paused on its own.
  void ResumeAll();
  void KillAll();
  void KillTweensOf(const Node& node);

  /// The time since the clock started. Inside a call, it is the moment at which that call fell due.
  Ticks now() const { return now_; }
  /// Whether a tween is moving something now.
  bool moving() const;
  /// The time until something falls due, if anything will.
  std::optional<Ticks> NextDueIn() const;

 private:
  friend class Stage;

  /// Runs the clock up to the next thing that falls due by `limit` and carries that out. With none, it runs the clock
  /// to `limit` and returns false. Things due at the same moment run in the order in which they were made.
  bool RunNext(Ticks limit);
  std::shared_ptr<Task> Next() const;
  void Begin(Task& task);
  TaskHandle Keep(const std::shared_ptr<Task>& task);

  Ticks now_{};
  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace talvocar
