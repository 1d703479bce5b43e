/*
 * Opens the screen that fits the module's mode, and moves the trainer's record to and from the
 * device's store. The other modes share the tables but save nothing on exit.
 */
#include "pushfold/pushfold_module.h"

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "pushfold/hand_screen.h"
#include "pushfold/trainer/trainer_menu.h"
#include "ui/main_menu.h"

namespace talvocar::pushfold {
namespace {

constexpr const char* kStoreName = "MURDELIX";

}  // namespace

O_NASH::O_NASH(O_APP& app, NashMode mode)
    : Module(app, "O_NASH"),
      gModeJeu(mode),
      gTables(RangeTable::InitTables()),
      gTabStatsPreflop(CreateTablePeflop()),
      TablesHandsTrainning(TrainingHandTable::InitTablesHandsTrainning(gTables)) {}

void O_NASH::Open() {
  Present();
  // Only the trainer has a menu of its own; the hand and chart modes share one screen, which reads
  // the mode itself.
  if (gModeJeu == NashMode::kTrainer) return Add<O_TRAIN_MENU>(fg, *this).Open();
  Add<O_NASH_CARD>(fg, *this).Open();
}

void O_NASH::OnExit() {
  if (gModeJeu == NashMode::kTrainer) Save();
}

void O_NASH::Close() {
  Dismiss();
  fg.iO_MENUG->Reopen();
  fg.RAZNASHMAIN();
}

void O_NASH::Save() { fg.device().store.Write(kStoreName, ToJson(*this)); }

// The cast assigns just the record part of the module, since the const tables cannot be assigned.
void O_NASH::Load() { static_cast<TrainerRecord&>(*this) = ReadTrainerRecord(fg.device().store.Read(kStoreName)); }

}  // namespace talvocar::pushfold
