/*
 * Keeps tweens, delayed calls and timers in one list and runs them on a shared clock. `Keep` files
 * a new task, and `RunNext`, which the stage calls until it returns false, moves the clock from
 * one due moment to the next. Killing only marks a task; it leaves the list when `RunNext` next
 * starts.
 */
#include "stage/scheduler.h"

#include <algorithm>

#include "stage/node.h"
#include "stage/task.h"

namespace talvocar {

TaskHandle Scheduler::Tween(Node& node, const TweenGoal& goal, TweenTiming timing) {
  const auto task = std::make_shared<Task>(Task::Kind::kTween, node.lifetime().watch(), std::move(timing));
  // Comes before `Keep`, which may begin the task at once and so read its start values.
  task->Aim(node, goal);
  return Keep(task);
}

// The wait is the duration, so even a delay of 0 runs its action from `RunNext` and not inside
// this call.
TaskHandle Scheduler::After(const Lifetime& owner, Seconds delay, Action action) {
  TweenTiming timing{.duration = delay, .on_end = std::move(action)};
  return Keep(std::make_shared<Task>(Task::Kind::kTween, owner.watch(), std::move(timing)));
}

TaskHandle Scheduler::Every(const Lifetime& owner, Seconds period, Action action) {
  constexpr Seconds kShortestPeriod = 1ms;  // time must pass between two ticks
  TweenTiming timing{.duration = std::max(kShortestPeriod, period), .on_end = std::move(action)};
  return Keep(std::make_shared<Task>(Task::Kind::kTimer, owner.watch(), std::move(timing)));
}

void Scheduler::PauseAll() {
  for (const auto& task : tasks_) {
    if (!task->is_timer()) task->SetPaused(true);
  }
}

void Scheduler::ResumeAll() {
  for (const auto& task : tasks_) {
    if (!task->is_timer()) task->SetPaused(false);
  }
}

void Scheduler::KillAll() {
  for (const auto& task : tasks_) {
    if (!task->is_timer()) task->Kill();
  }
}

void Scheduler::KillTweensOf(const Node& node) {
  for (const auto& task : tasks_) {
    if (task->moves(node)) task->Kill();
  }
}

bool Scheduler::moving() const {
  return std::ranges::any_of(tasks_, [](const auto& task) { return task->moving(); });
}

std::optional<Ticks> Scheduler::NextDueIn() const {
  const auto next = Next();
  return next ? std::optional(next->DueIn()) : std::nullopt;
}

bool Scheduler::RunNext(Ticks limit) {
  std::erase_if(tasks_, [](const auto& task) { return !task->live(); });
  const auto next = Next();
  // With the clock at 100, the limit at 160 and two tweens that end in 20 and 50, three calls stop
  // at 120, 150 and 160, and the last returns false.
  const bool due = next && now_ + next->DueIn() <= limit;
  const Ticks step = due ? next->DueIn() : limit - now_;
  now_ += step;
  for (const auto& task : tasks_) {
    if (step > Ticks{} && task->running()) task->Run(step);
  }
  if (!due) return false;
  next->begun() ? next->End() : Begin(*next);
  return true;
}

std::shared_ptr<Task> Scheduler::Next() const {
  std::shared_ptr<Task> next;
  for (const auto& task : tasks_) {
    // The strict comparison lets the task that was made earlier win a tie.
    if (task->running() && (!next || task->DueIn() < next->DueIn())) next = task;
  }
  return next;
}

void Scheduler::Begin(Task& task) {
  // This comes first because `tasks_` may already hold `task`: once begun, it would yield its
  // tracks to itself and be killed.
  for (const auto& older : tasks_) older->YieldTo(task);
  task.Begin();
}

TaskHandle Scheduler::Keep(const std::shared_ptr<Task>& task) {
  if (task->DueIn() == Ticks{}) Begin(*task);
  tasks_.push_back(task);
  return TaskHandle(task);
}

}  // namespace talvocar
