#pragma once

#include "app/modules.h"
#include "pushfold/equity_table.h"
#include "pushfold/range_table.h"
#include "pushfold/trainer/training_hands.h"
#include "pushfold/trainer_record.h"

namespace talvocar::pushfold {

/// The push/fold module: it owns the tables and the trainer's record, and shows the screen of its mode. Its screens
/// reach it as `fp`.
class O_NASH : public Module, public TrainerRecord {
 public:
  O_NASH(O_APP& app, NashMode mode);

  void Init() override { Load(); }
  void Open() override;
  /// Saves what a run under way has earned.
  void OnExit() override;
  /// Returns to the main menu, without saving.
  void Close();

  /// Writes all of `TrainerRecord` to the store.
  void Save();

  const NashMode gModeJeu;                       ///< What the module was opened for.
  const RangeTable gTables;                      ///< The ranges.
  const EquityTable gTabStatsPreflop;            ///< The equities.
  const TrainingHandTable TablesHandsTrainning;  ///< The hands that the trainer asks.

 private:
  void Load();
};

}  // namespace talvocar::pushfold
