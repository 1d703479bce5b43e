/*
 * Shows the saved tables of the current game and loads or overwrites the one tapped. The purpose
 * given on opening decides which. Loading acts at once, while saving goes through a yes/no
 * question whose answer comes back to the dialog.
 */
#include "odds/slots_dialog.h"

#include "app/app.h"
#include "odds/saved_table.h"

namespace talvocar::odds {

void O_ODDS_LOADSAVE::Open(Purpose purpose) {
  Mode = purpose;
  Titre->SetText(Mode == Purpose::kLoad ? "Load Hands" : "Save Hands");
  instruction_->SetText(Mode == Purpose::kLoad ? "Tap a slot to lay out its cards"
                                               : "Tap a slot to keep the table in it");
  for (int slot = 0; slot < kSlotCount; ++slot) O_SLOT[slot]->SetVal(TableIn(slot));
  TakeOver();
}

void O_ODDS_LOADSAVE::OnPress(const Press& press) {
  if (press.Hits("CLOSE_LS")) return Close();
  // A negative index means that the press hit no slot.
  if (const int slot = press.IndexIn(O_SLOT); slot >= 0) Mode == Purpose::kLoad ? Load(slot) : Save(slot);
}

Table O_ODDS_LOADSAVE::TableIn(int slot) const {
  return FromSaved(fg.gODDS_SaveHand[SlotGroupOf(fp.game())][slot], fp.game());
}

void O_ODDS_LOADSAVE::Load(int slot) {
  fp.SetTable(TableIn(slot));
  Close();
}

void O_ODDS_LOADSAVE::Save(int slot) {
  // The answer is routed by its dialog code, so the handler is registered before the question
  // opens. An empty slot is asked about too.
  fg.dialog_routes.Register(DialogCode::ODD_RECSLOT, lifetime(),
                            [this, slot](bool yes) { RetourValidation(slot, yes); });
  fg.OpenYesNo("Do you want to overwrite this slot ?", DialogCode::ODD_RECSLOT);
}

void O_ODDS_LOADSAVE::RetourValidation(int slot, bool yes) {
  fg.RAZYESNO();
  // On a no the dialog stays open, so another slot can be tapped.
  if (!yes) return;
  // This stores the table as it is when the answer arrives.
  fg.gODDS_SaveHand[SlotGroupOf(fp.game())][slot] = ToSaved(fp.table());
  fg.SaveUserId();
  Close();
}

}  // namespace talvocar::odds
