#pragma once

#include <array>
#include <vector>

#include "platform/chance.h"
#include "pushfold/trainer/training_hands.h"

namespace talvocar::pushfold {

/// One decision that the trainer asks for.
struct QuizHand {
  Situation situation;
  TrainingHand hand;

  bool operator==(const QuizHand&) const = default;
};

/// The length of a run's list.
inline constexpr std::size_t NbHands = 10'000;

/// Every training hand of the level in the situations that the settings choose.
std::vector<QuizHand> SelectHands(const TrainingHandTable& table, Level level, const TrainingChoices& choices,
                                  bool heads_up);

/// The order of a run: each selected hand once, then all of them about equally often until there are `NbHands`.
std::vector<QuizHand> GenerateHandsLists(std::vector<QuizHand> selection, Chance& chance);

/// The hands of one run. It has no end: a list that is used up is followed by a fresh one.
class Run {
 public:
  Run() = default;
  explicit Run(std::vector<QuizHand> selection) : selection_(std::move(selection)) {}

  bool empty() const { return selection_.empty(); }
  /// Not for an empty run.
  QuizHand Next(Chance& chance);

 private:
  std::vector<QuizHand> selection_;
  std::vector<QuizHand> handsList;     ///< In dealing order.
  std::size_t vCurrentNumeroHand = 0;  ///< How many of them have been dealt.
};

/// The stacks of the opponents, in big blinds: one for everybody who acts after the hero and for up to two who have
/// folded. None is shorter than the hero's can be, so the hero's stack is always the one at stake.
std::vector<int> DrawVillainStacks(Situation situation, Chance& chance);

/// Two cards of that class, the higher first.
std::array<Card, 2> DrawCards(HandClass hand, Chance& chance);

}  // namespace talvocar::pushfold
