#pragma once

#include <nlohmann/json.hpp>

#include "pushfold/trainer/run.h"
#include "support/app_test.h"
#include "ui/widgets/card_view.h"

namespace talvocar::pushfold {

/// Plays the trainer as a player would, knowing of a hand only what the table shows.
class TrainerTest : public AppTest {
 protected:
  /// From a new hand until answers count.
  static constexpr Seconds kDealing = 1.6s;

  /// Starts the application, or starts it again, and opens the trainer.
  void OpenTrainer() {
    Start();
    OpenModule("BTN_W_3");
  }
  void OpenTrainerWith(const TrainerRecord& record) {
    store.Write("MURDELIX", ToJson(record));
    OpenTrainer();
  }
  TrainerRecord Stored() { return ReadTrainerRecord(store.Read("MURDELIX")); }

  /// Ends at the moment at which the first hand is dealt.
  void StartRun() {
    Tap("START");
    Wait(0.7s);
  }
  void Leave(bool confirm = true) {
    Tap("BACK");
    Tap(confirm ? "iO_QUITGAME/O_BTN_YES" : "iO_QUITGAME/O_BTN_NO");
  }
  /// Waits for the cards and answers.
  void Play(bool rightly) {
    Wait(kDealing);
    Tap(InRange(ReadTable()) == rightly ? "push" : "fold");
  }
  void GoOn() {
    Wait(1s);
    Tap("CARTE_1");
  }

  bool InRange(const QuizHand& quiz) const { return ranges_.RangeOf(quiz.situation)[quiz.hand]; }

  QuizHand ReadTable() const {
    const auto card = [this](const char* name) { return dynamic_cast<const CardView&>(At(name)).card().value(); };
    Situation situation{AnteGroup::kHeadsUp, std::stoi(TextAt("tPlayer_BB")), Seat::kHeadsUpPusher};
    if (CountSeatsShowing("t_BB") > 1) {
      const std::array<std::string, 4> antes{"No Ante", "Ante 10 %", "Ante 12.5 %", "Ante 20 %"};
      situation.group = kAnteGroups.at(std::find(antes.begin(), antes.end(), TextAt("tANTE")) - antes.begin());
      situation.seat = SeatAt(CountSeatsShowing("I_AVATAR_HANDS") - 1);
    } else if (Shows("txt_allin")) {
      situation.seat = Seat::kHeadsUpCaller;
    }
    return {situation, HandClass(card("CARTE_1"), card("CARTE_2"))};
  }

  static std::string SeatPath(int place) { return "iO_PLAYER_" + std::to_string(place); }

 private:
  int CountSeatsShowing(const std::string& part) const {
    int count = 0;
    for (int place = 1; place <= 7; ++place) count += Shows(SeatPath(place) + "/" + part) ? 1 : 0;
    return count;
  }

  const RangeTable ranges_ = RangeTable::InitTables();
};

}  // namespace talvocar::pushfold
