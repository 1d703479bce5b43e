#pragma once

#include "pushfold/trainer/choice_tile.h"
#include "pushfold/trainer/rate_bars.h"
#include "pushfold/trainer/run.h"
#include "ui/screen.h"

namespace talvocar::pushfold {

class O_NASH;
class O_TRAIN_CUSTOM;
class O_TRAIN_MAIN;
class O_TRAIN_STATS;

/// The trainer's home screen, `iO_NASH_TRAINING`. It holds the trainer's other screens, and deals the hands of a run.
class O_TRAIN_MENU : public Screen {
 public:
  O_TRAIN_MENU(O_APP& app, O_NASH& module);

  void Open();
  /// Deals the run's next hand on the table.
  void NextHand();
  /// The player has left the table.
  void RetourMain();
  void ShowSummary(std::string summary) { txt_Custom_lib->SetText(std::move(summary)); }

 protected:
  void OnPress(const Press& press) override;

 private:
  /// A hit rate and the number of hands that it rests on.
  struct RateRow {
    O_TRAIN_BARRE_POURCENT* bar;
    Text* hands;

    /// Slides the bar from the rate that it showed last.
    void Show(Tally tally) const;
  };

  void LayOutLevels();
  void LayOutRates();
  void LayOutSettings();

  /// Announces the levels that have just been completed, and shows which are locked.
  void Gestionlock();
  void ShowLevels();
  void ChooseLevel(Level level);
  /// The chosen level's rate since its session was last reset.
  void AfficheStatsSession();
  /// The chosen level's rate over every hand ever played.
  void AfficheRecordGlobaux();
  /// The answer to the question whether to reset the session.
  void TRAIN_RAZ(bool yes);
  void PressStart();
  void Start();

  O_NASH& fp;
  Level vLevel = Level::kFish;  ///< The chosen level.
  Run run_;

  PerLevel<ChoiceTile*> levels_{};
  RateRow session_{};
  RateRow overall_{};
  Text* txt_Custom_lib;  ///< The summary of the custom settings.
  Node* START;
  O_TRAIN_MAIN* iO_MAIN_TRAINING;    ///< The table.
  O_TRAIN_CUSTOM* iO_CUSTOM;         ///< The custom settings.
  O_TRAIN_STATS* iO_TRAINING_STATS;  ///< The statistics.
};

}  // namespace talvocar::pushfold
