#include "tables/equilibrium.h"

namespace talvocar::tables {
namespace {

constexpr int kRounds = 300;
/// Three-way matchups are costly and move slowly, so they are worked out only this often.
constexpr int kRoundsPerThreeWay = 10;
constexpr int kPlayers = 9;
constexpr float kSmallBlind = 0.5F;
constexpr float kBigBlind = 1;
constexpr std::array<float, 4> kAnteByGroup{0, 0.1F, 0.125F, 0.2F};

/// Moves a strategy a `step` of the way towards playing exactly the classes that gain by it.
void Learn(PerClass& strategy, const PerClass& advantage, float step) {
  for (int i = 0; i < kHandClassCount; ++i) strategy[i] += step * ((advantage[i] > 0 ? 1.0F : 0.0F) - strategy[i]);
}

/// A cautious start for everybody: the pairs and the hands with an ace.
PerClass FirstGuess() {
  PerClass strategy{};
  for (const HandClass hand : kHandClasses) strategy[hand.index()] = hand.pair() || hand.high() == Rank::kAce ? 1 : 0;
  return strategy;
}

/// Player 0 is the hero; the others follow in the order in which they act, the big blind last. Every value is counted
/// from folding, so a posted blind is already lost.
class Game {
 public:
  Game(pushfold::Situation situation, const Matchup& heads_up, const ThreeWay& three_way)
      : heads_up_(heads_up),
        three_way_(three_way),
        players_(IndexOf(situation.seat) + 2),
        blinds_and_antes_(kSmallBlind + kBigBlind + kPlayers * kAnteByGroup.at(IndexOf(situation.group))),
        cost_(players_, static_cast<float>(situation.stack)),
        call_(players_, FirstGuess()),
        overcall_(players_, std::vector<PerClass>(players_, FirstGuess())) {
    cost_[players_ - 2] -= kSmallBlind;
    cost_[players_ - 1] -= kBigBlind;
  }

  PerClass Solve() {
    for (int round = 0; round < kRounds; ++round) {
      if (round % kRoundsPerThreeWay == 0) UpdateThreeWay();
      // Later rounds weigh more, so that the first guess soon fades.
      const float step = 2.0F / static_cast<float>(round + 3);
      const Outlook facing_push = heads_up_.Against(push_);
      for (int caller = 1; caller < players_; ++caller) {
        TrainOvercallers(caller, step);
        Learn(call_[caller], CallAdvantage(caller, facing_push), step);
      }
      Learn(push_, PushAdvantage(), step);
    }
    return PushAdvantage();
  }

 private:
  float Pot(int caller) const { return blinds_and_antes_ + cost_[0] + cost_[caller]; }
  float Pot(int caller, int overcaller) const { return Pot(caller) + cost_[overcaller]; }

  /// The hero's three-way equity is taken against the average overcaller.
  void UpdateThreeWay() {
    beside_push_ = three_way_.Beside(push_);
    PerClass overcalls{};
    for (int caller = 1; caller < players_; ++caller) {
      for (int behind = caller + 1; behind < players_; ++behind) {
        for (int i = 0; i < kHandClassCount; ++i) overcalls[i] += overcall_[caller][behind][i];
      }
    }
    beside_overcall_ = three_way_.Beside(overcalls);
  }

  void TrainOvercallers(int caller, float step) {
    const Outlook facing_both = beside_push_.Against(call_[caller]);
    for (int behind = caller + 1; behind < players_; ++behind) {
      PerClass advantage = facing_both.equity;
      for (float& value : advantage) value = value * Pot(caller, behind) - cost_[behind];
      Learn(overcall_[caller][behind], advantage, step);
    }
  }

  PerClass CallAdvantage(int caller, const Outlook& facing_push) const {
    PerClass value = facing_push.equity;
    for (float& share : value) share *= Pot(caller);
    // From the last player backwards: each overcalls, or leaves things to those behind him.
    for (int behind = players_ - 1; behind > caller; --behind) {
      const Outlook overcall = beside_push_.Against(overcall_[caller][behind]);
      for (int i = 0; i < kHandClassCount; ++i) {
        value[i] += overcall.frequency[i] * (overcall.equity[i] * Pot(caller, behind) - value[i]);
      }
    }
    for (float& share : value) share -= cost_[caller];
    return value;
  }

  /// What the hero takes from the pot once `caller` has called.
  PerClass Winnings(int caller, const Outlook& call) const {
    PerClass value = call.equity;
    for (float& share : value) share *= Pot(caller);
    const PerClass crowded = beside_overcall_.Against(call_[caller]).equity;
    for (int behind = players_ - 1; behind > caller; --behind) {
      const PerClass frequency = heads_up_.Against(overcall_[caller][behind]).frequency;
      for (int i = 0; i < kHandClassCount; ++i)
        value[i] += frequency[i] * (crowded[i] * Pot(caller, behind) - value[i]);
    }
    return value;
  }

  PerClass PushAdvantage() const {
    PerClass value;
    value.fill(blinds_and_antes_);
    for (int caller = players_ - 1; caller > 0; --caller) {
      const Outlook call = heads_up_.Against(call_[caller]);
      const PerClass winnings = Winnings(caller, call);
      for (int i = 0; i < kHandClassCount; ++i) value[i] += call.frequency[i] * (winnings[i] - cost_[0] - value[i]);
    }
    return value;
  }

  const Matchup& heads_up_;
  const ThreeWay& three_way_;
  int players_;
  float blinds_and_antes_;
  /// What going all-in costs each player.
  std::vector<float> cost_;

  PerClass push_ = FirstGuess();
  std::vector<PerClass> call_;
  /// By the first caller, then by the player behind him.
  std::vector<std::vector<PerClass>> overcall_;

  Matchup beside_push_;
  Matchup beside_overcall_;
};

}  // namespace

PerClass PushAdvantage(pushfold::Situation situation, const Matchup& heads_up, const ThreeWay& three_way) {
  return Game(situation, heads_up, three_way).Solve();
}

}  // namespace talvocar::tables
