/*
 * Opening the screen or toggling an ante sums the stored results anew with the current filter and
 * hands the sums to the bars.
 */
#include "pushfold/trainer/statistics_screen.h"

#include "pushfold/trainer/choice_groups.h"
#include "pushfold/trainer/progress.h"

namespace talvocar::pushfold {

void O_TRAIN_STATS::Open(Level level) {
  vLevel = level;
  Present();
  txtLevel->SetText(NameOf(level));
  for (const auto& row : bars_) {
    // Must come before AfficheStatsTab, so that the cells grow from nothing and not from the level
    // shown before.
    for (O_TRAIN_STAT_BARRE* bar : row) bar->Init();
  }
  UpdateRbAnte();
  AfficheStatsTab();
}

void O_TRAIN_STATS::Close() {
  Dismiss();
  fp.ClicOn();
}

void O_TRAIN_STATS::OnPress(const Press& press) {
  if (press.Hits("CLOSE_STATS")) return Close();
  const int ante = press.IndexIn(antes_);
  if (ante < 0) return;
  // The index of a tile is also the index of its ante in the filter.
  ToggleKeepingOne(tabAnte, ante);
  if (tabAnte[ante]) antes_[ante]->AnimeIcone();
  UpdateRbAnte();
  AfficheStatsTab();
}

void O_TRAIN_STATS::UpdateRbAnte() { SetTiles(antes_, tabAnte); }

void O_TRAIN_STATS::AfficheStatsTab() {
  const Statistics sums = SumResults(results_, vLevel, tabAnte);
  iO_POUR->SetVal(sums.overall);
  RecordPlay->SetText(HandsText(sums.overall));
  for (int row = 0; row < kStatsRows; ++row) {
    for (int column = 0; column < kStatsColumns; ++column) bars_[row][column]->SetVal(sums.groups[row][column]);
  }
}

}  // namespace talvocar::pushfold
