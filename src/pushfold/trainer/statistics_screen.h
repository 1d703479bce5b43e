#pragma once

#include "pushfold/trainer/choice_tile.h"
#include "pushfold/trainer/rate_bars.h"
#include "pushfold/trainer/statistics.h"
#include "ui/screen.h"

namespace talvocar::pushfold {

/// One level's hit rates by position and stack, `iO_TRAINING_STATS`.
class O_TRAIN_STATS : public Screen {
 public:
  /// `menu` gets its presses back when this screen closes.
  O_TRAIN_STATS(O_APP& app, const Results& results, Screen& menu);

  void Open(Level level);

 protected:
  void OnPress(const Press& press) override;

 private:
  void LayOutOverall();
  void LayOutGroups();
  void LayOutRow(StatsRow row, double y, const char* title, const char* seats);

  void Close();
  /// Shows which antes the filter lets through.
  void UpdateRbAnte();
  /// Shows the sums of the hands that pass the filter.
  void AfficheStatsTab();

  const Results& results_;
  Screen& fp;
  Level vLevel = Level::kFish;      ///< The level shown.
  AnteFilter tabAnte = kEveryAnte;  ///< It lasts while the module is open.

  Text* txtLevel;
  Text* RecordPlay;                 ///< The number of hands in all.
  O_TRAIN_BARRE_POURCENT* iO_POUR;  ///< Their hit rate.
  std::array<std::array<O_TRAIN_STAT_BARRE*, kStatsColumns>, kStatsRows> bars_{};
  std::array<ChoiceTile*, kAntes.size()> antes_{};
};

}  // namespace talvocar::pushfold
