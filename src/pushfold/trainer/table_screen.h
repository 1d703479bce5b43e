#pragma once

#include <array>
#include <vector>

#include "pushfold/trainer/rate_bars.h"
#include "pushfold/trainer/verdict_screen.h"
#include "pushfold/trainer/villain_seat.h"
#include "ui/screen.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/card_view.h"

namespace talvocar::pushfold {

class O_NASH;
class O_TRAIN_MENU;

/// One hand, as the menu hands it to the table.
struct HandParameters {
  QuizHand quiz;
  Level level = Level::kFish;
  std::vector<int> BBVILAINS;  ///< A stack for each villain, in order of play from the hero's left.
};

/// The countdown to a hand's time-out.
class O_TRAIN_TIMEBAR : public Bar {
 public:
  explicit O_TRAIN_TIMEBAR(const Rect& place) : Bar("iO_TIMEBAR", place, "ioTIMEBAR_TIME") {}

  /// Shows it full. It starts to empty once the cards are in, and calls `too_late` when it has.
  void InitVisuel(Seconds answer_time, Action too_late);
  /// Stops it for good.
  void Kill() const { fill().KillTweens(); }
};

/// The table at which the hands of a run are asked, `iO_MAIN_TRAINING`.
class O_TRAIN_MAIN : public Screen {
 public:
  O_TRAIN_MAIN(O_APP& app, O_NASH& module, O_TRAIN_MENU& menu);

  /// Shows a new hand.
  void Open(HandParameters parameters);

 protected:
  void OnPress(const Press& press) override;

 private:
  /// Where the hero's cards rest.
  static constexpr double kCardsY = 970;

  void LayOutHeader();
  void LayOutTable();
  void LayOutHero();

  void ShowSituation();
  /// Seats the villains, with the button and the blinds where the hero's position puts them.
  void AfficheVilains();
  void ShowMarkers(const Markers& markers);
  void DealCards();
  /// Shows or hides what the verdict takes the place of.
  void ShowQuestion(bool shown);
  /// Redraws the level's points and the session's rate.
  void UpdateCourantStat();

  /// Ends the hand with its verdict, and records that.
  void Conclude(Answer answer);
  /// The countdown has run out.
  void TooLate() { Conclude(Answer::kTooLate); }
  /// Fades the villains out.
  void HidePlayers();
  void AskToLeave();
  /// The quit dialog's answer.
  void EXITGAME(bool yes);

  O_NASH& module_;
  O_TRAIN_MENU& fp;
  HandParameters vObjParam;  ///< The hand on the table.
  bool takes_answer_ = false;
  int ALaSuite = 0;  ///< The good answers in a row, across runs and levels.
  AvatarHistory avatars_;

  O_BG* iO_BG;
  Text* txtLevel;
  O_TRAIN_BARRE_10ALAS* iO_BARRE_10ALAS;    ///< The level's points.
  Text* tNumeroMain;                        ///< The number of hands in the session.
  O_TRAIN_BARRE_POURCENT* iO_POUR_SESSION;  ///< Their hit rate.
  Node* felt_;
  Text* tANTE;
  Node* O_BTN;  ///< The dealer's button.
  Node* O_SB;   ///< The small blind.
  Node* O_BB;   ///< The big blind.
  std::array<O_TRAIN_PLAYER*, kVillainSeats> seats_{};
  std::array<CardView*, 2> cards_{};
  Text* tPlayer_BB;  ///< The hero's stack.
  O_TRAIN_TIMEBAR* iO_TIMEBAR;
  Button* fold;
  Button* push;
  O_TRAIN_RESULT* iO_TRAINING_RESULT;  ///< The verdict.
};

}  // namespace talvocar::pushfold
