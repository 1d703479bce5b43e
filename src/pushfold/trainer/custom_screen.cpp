/*
 * Runs the custom settings. `Open` turns the record into `groups_`, a press changes them, and
 * `MajRb` shows them and ends in `UpdateLibelle`, which writes them back to the record. `Close`
 * saves without converting again, so a change has to pass through `MajRb` to be kept.
 */
#include "pushfold/trainer/custom_screen.h"

#include "pushfold/pushfold_module.h"
#include "pushfold/trainer/summary.h"
#include "pushfold/trainer/trainer_menu.h"

namespace talvocar::pushfold {

void O_TRAIN_CUSTOM::Open() {
  Present();
  // `MajRb` writes the groups straight back, so opening alone evens out the record: a stack of 6
  // big blinds on its own becomes 5 to 7.
  groups_ = GroupsOf(module_.gTrainTabValeursCustom);
  MajRb();
}

void O_TRAIN_CUSTOM::Close() {
  module_.Save();
  Dismiss();
  fp.ClicOn();
}

void O_TRAIN_CUSTOM::OnPress(const Press& press) {
  if (press.Hits("BACK") || press.Hits("O_BTN_APPLY")) return Close();
  if (press.Hits(*heads_up_switch_)) {
    module_.gTrainIsHu = !module_.gTrainIsHu;
    if (module_.gTrainIsHu) heads_up_switch_->AnimeIcone();
    return MajRb();
  }
  Toggle(press, heads_up_seats_, groups_.PosHu);
  Toggle(press, positions_, groups_.PosTab);
  Toggle(press, stacks_, groups_.BBTab);
  Toggle(press, antes_, groups_.AnteTab);
}

void O_TRAIN_CUSTOM::Toggle(const Press& press, std::span<ChoiceTile* const> tiles, std::span<bool> group) {
  const int member = press.IndexIn(tiles);
  // A miss has to be caught first, since `ToggleKeepingOne` indexes with `member` unchecked.
  if (member < 0 || !ToggleKeepingOne(group, member)) return;
  if (group[member]) tiles[member]->AnimeIcone();
  MajRb();
}

void O_TRAIN_CUSTOM::MajRb() {
  const bool heads_up = module_.gTrainIsHu;
  heads_up_switch_->Set(heads_up);
  heads_up_view_->SetVisible(heads_up);
  ring_view_->SetVisible(!heads_up);
  SetTiles(heads_up_seats_, groups_.PosHu);
  SetTiles(positions_, groups_.PosTab);
  SetTiles(stacks_, groups_.BBTab);
  SetTiles(antes_, groups_.AnteTab);
  for (const Ante ante : kAntes) antes_[IndexOf(ante)]->SetVisible(!heads_up || ante == Ante::kNone);
  // Lit after `SetTiles` and whatever `groups_.AnteTab` holds, so the ring table's antes need no
  // change on entering heads-up.
  if (heads_up) antes_[IndexOf(Ante::kNone)]->Set(true);
  UpdateLibelle();
}

void O_TRAIN_CUSTOM::UpdateLibelle() {
  module_.gTrainTabValeursCustom = ChoicesOf(groups_);
  txt_Custom_lib->SetText(CreateLibelleCustom(module_.gTrainTabValeursCustom, module_.gTrainIsHu));
  fp.ShowSummary(txt_Custom_lib->text());
}

}  // namespace talvocar::pushfold
