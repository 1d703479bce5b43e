#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "stage/easing.h"

namespace talvocar {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;
/// The stage counts in whole ticks, so that no order of events hangs on rounding.
using Ticks = std::chrono::microseconds;

using Action = std::function<void()>;

/// Where a tween takes a node. What is not named stays as it is.
struct TweenGoal {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> scale;
  std::optional<double> rotation;
  std::optional<double> alpha;
  std::optional<double> width;
  std::optional<double> height;
};

struct TweenTiming {
  Seconds duration{};
  Seconds delay{};
  Ease ease = Ease::kQuadOut;
  int repeats = 0;                               ///< Further passes, each back the way that the last one came.
  std::function<void(double progress)> on_step;  ///< Moves what no goal can name, such as a number in a text.
  Action on_end;
};

class Task;

/// Refers to one tween, delayed call or timer. Once that has ended, or before any is assigned, it does nothing.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(const std::shared_ptr<Task>& task) : task_(task) {}

  /// Ends it where it stands, without its call.
  void Kill() const;
  void Pause() const;
  void Resume() const;

  bool pending() const { return Live() != nullptr; }
  bool paused() const;
  /// The time that it has run since its delay ended, pauses not counted.
  Seconds elapsed() const;

 private:
  std::shared_ptr<Task> Live() const;

  std::weak_ptr<Task> task_;
};

}  // namespace talvocar
