/*
 * Asks for one card in two taps, a suit and then a rank, and passes it to the calculator. Open
 * copies the entry and starts from the suit of the card already in that place; the two refresh
 * methods then draw the row and the ranks from those two members and the calculator's table. The
 * table is only read here, and the chosen card leaves through fp.RetourPicker.
 */
#include "odds/card_dialog.h"

#include "art/palette.h"
#include "games/cards/rating.h"

namespace talvocar::odds {
namespace {

constexpr double kUsedAlpha = 0.8;

// Index 0 is the two and index 4 the six. AddRank stores its buttons by the same distance, so a
// change to one without the other would enter the wrong rank.
constexpr Rank RankAt(int index) { return static_cast<Rank>(ValueOf(Rank::kTwo) + index); }

}  // namespace

void O_ODDS_PICK::Open(const CardEntry& entry) {
  entry_ = entry;
  const Place& selected = PlacesOf(fp.table(), entry.object)[entry.slot];
  CurCoulPick = selected ? std::optional(selected->suit()) : std::nullopt;
  TXT_HAND->SetText(entry.ObjectTitle());
  TXT_CARD->SetText(entry.SlotTitle());
  short_deck_note_->SetVisible(fp.game() == DeckKind::kShort);
  MiseAjourCartesBasses();
  InitListeCartes();
  TakeOver();
}

void O_ODDS_PICK::MiseAjourCartesBasses() {
  const std::span<const Place> places = PlacesOf(fp.table(), entry_.object);
  const int count = static_cast<int>(places.size());
  for (int slot = 0; slot < kRowSize; ++slot) {
    CB[slot]->SetVisible(slot < count);
    CB[slot]->SetCard(slot < count ? places[slot] : std::nullopt);
    CB[slot]->MoveTo(RowPlace(slot, count));
    SELECT[slot]->SetVisible(slot == entry_.slot);
    SELECT[slot]->MoveTo(RowPlace(slot, count));
  }
  dead_note_->SetVisible(entry_.object == CardObject::kDead);
}

void O_ODDS_PICK::InitListeCartes() {
  for (const Suit suit : kSuits) {
    COL_CARD[IndexOf(suit)]->SetRim(suit == CurCoulPick ? std::optional(art::kAccent) : std::nullopt);
  }
  const CardSet on_table = fp.table().UsedCards();
  for (int i = 0; i < kRankCount; ++i) {
    const Place card = CurCoulPick ? Place(Card(RankAt(i), *CurCoulPick)) : std::nullopt;
    const bool used = card && on_table.Has(*card);
    rank_buttons_[i]->SetVisible(RankAt(i) >= LowestRank(fp.game()));
    rank_buttons_[i]->SetCard(card);
    rank_buttons_[i]->SetAlpha(used ? kUsedAlpha : 1);
    rank_hints_[i]->SetVisible(!card);
    PAS[i]->SetVisible(used);
  }
  used_note_->SetVisible(CurCoulPick && on_table.RanksIn(*CurCoulPick) != 0);
}

void O_ODDS_PICK::OnPress(const Press& press) {
  if (press.Hits("BT_MAIN")) return fp.PickViewMain();
  if (press.Hits("CLOSE_PICK")) return Close();
  if (const int suit = press.IndexIn(COL_CARD); suit >= 0) {
    CurCoulPick = kSuits[suit];
    return InitListeCartes();
  }
  if (const int rank = press.IndexIn(rank_buttons_); rank >= 0) return ValideCard(RankAt(rank));
  // Another card of the row reopens the dialog in kEdit, even if it was filling gaps; a tap on the
  // selected card does nothing.
  if (const int slot = press.IndexIn(CB); slot >= 0 && slot != entry_.slot) {
    Open({entry_.object, slot, EntryMode::kEdit});
  }
}

void O_ODDS_PICK::ValideCard(Rank rank) {
  if (!CurCoulPick) return;
  // Closed first: if RetourPicker reopened the dialog for a next card, a later Close would dismiss
  // it.
  Close();
  fp.RetourPicker(entry_, Card(rank, *CurCoulPick));
}

}  // namespace talvocar::odds
