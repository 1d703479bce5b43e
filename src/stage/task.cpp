/*
 * Carries a task through its delay, start and end. The scheduler adds time with `Run` and calls
 * `Begin` or `End` when `DueIn` is used up. `Move` computes each value afresh from the clock, so
 * no rounding adds up over the steps. `TaskHandle` steers a task from outside and does nothing
 * once that is over.
 */
#include "stage/task.h"

#include <algorithm>
#include <array>

#include "stage/node.h"

namespace talvocar {
namespace {

struct Property {
  std::optional<double> TweenGoal::*goal;
  double (Node::*get)() const;
  void (Node::*set)(double);
};

// A track stores the index of its row here, so this table alone settles what a tween can move.
constexpr std::array<Property, 7> kProperties = {{
    {&TweenGoal::x, &Node::x, &Node::SetX},
    {&TweenGoal::y, &Node::y, &Node::SetY},
    {&TweenGoal::scale, &Node::scale, &Node::SetScale},
    {&TweenGoal::rotation, &Node::rotation, &Node::SetRotation},
    {&TweenGoal::alpha, &Node::alpha, &Node::SetAlpha},
    {&TweenGoal::width, &Node::width, &Node::SetWidth},
    {&TweenGoal::height, &Node::height, &Node::SetHeight},
}};

/// Waits can come from a server or a recorded game, so any number must give a usable one.
Ticks ToTicks(Seconds time) {
  constexpr Seconds kLongest = 24h * 365;
  // A negative time or NaN fails the comparison and gives zero; infinity is cut to the limit.
  return time > Seconds{} ? std::chrono::round<Ticks>(std::min(time, kLongest)) : Ticks{};
}

}  // namespace

Task::Task(Kind kind, Lifetime::Watch owner, TweenTiming timing)
    : kind_(kind),
      owner_(std::move(owner)),
      delay_(ToTicks(timing.delay)),
      duration_(ToTicks(timing.duration)),
      repeats_(timing.repeats),
      ease_(timing.ease),
      on_step_(std::move(timing.on_step)),
      on_end_(std::move(timing.on_end)) {}

void Task::Aim(Node& node, const TweenGoal& goal) {
  node_ = &node;
  for (std::size_t property = 0; property < kProperties.size(); ++property) {
    if (const auto& to = goal.*kProperties[property].goal) tracks_.push_back({property, 0, *to});
  }
}

void Task::Run(Ticks step) {
  clock_ += step;
  if (moving()) Move();
}

void Task::Begin() {
  begun_ = true;
  for (Track& track : tracks_) track.from = (node_->*kProperties[track.property].get)();
}

void Task::YieldTo(const Task& newer) {
  // A tween still in its delay keeps its tracks and takes over when it begins. Without the test
  // for tracks, one delayed call would kill another, as both have a null node.
  if (!begun_ || tracks_.empty() || node_ != newer.node_) return;
  std::erase_if(tracks_, [&](const Track& mine) {
    return std::ranges::any_of(newer.tracks_, [&](const Track& theirs) { return theirs.property == mine.property; });
  });
  if (tracks_.empty()) Kill();
}

void Task::End() {
  Move();
  clock_ = {};
  // Set before the call, so that a timer that kills itself in there stays killed.
  killed_ = !is_timer();
  if (on_end_) on_end_();
}

void Task::Move() const {
  const bool arrived = DueIn() <= Ticks{};
  // Odd passes run backwards: with a duration of 100 and one repeat, 130 elapsed is pass 1 with
  // share 0.3, and `Eased` gets 0.7. On arrival nothing is divided, as the duration may be 0.
  const auto pass = arrived ? repeats_ : elapsed() / duration_;
  const double share = arrived ? 1 : Seconds(elapsed() % duration_) / duration_;
  const double progress = Eased(ease_, pass % 2 == 0 ? share : 1 - share);
  // At full progress `to` is set as it is, since the sum may miss it by rounding.
  for (const auto& [property, from, to] : tracks_) {
    (node_->*kProperties[property].set)(progress == 1 ? to : from + (to - from) * progress);
  }
  if (on_step_) on_step_(progress);
}

std::shared_ptr<Task> TaskHandle::Live() const {
  auto task = task_.lock();
  // A killed task may still sit in the scheduler's list, so the lock alone is not enough.
  return task && task->live() ? task : nullptr;
}

void TaskHandle::Kill() const {
  if (const auto task = Live()) task->Kill();
}

void TaskHandle::Pause() const {
  if (const auto task = Live()) task->SetPaused(true);
}

void TaskHandle::Resume() const {
  if (const auto task = Live()) task->SetPaused(false);
}

bool TaskHandle::paused() const {
  const auto task = Live();
  return task && task->paused();
}

Seconds TaskHandle::elapsed() const {
  const auto task = Live();
  return task ? task->elapsed() : Ticks{};
}

}  // namespace talvocar
