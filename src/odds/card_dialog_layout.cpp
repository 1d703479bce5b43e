/*
 * Builds the dialog's nodes once, in the constructor, and fixes where they stand. The helpers add
 * the row, the suit tabs and the rank buttons and store a pointer to each, which the refresh
 * methods later use without a check, so every slot of those arrays must be filled here. Slots
 * follow suit and rank, not the place on screen.
 */
#include "app/number_text.h"
#include "art/type.h"
#include "odds/card_dialog.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar::odds {
namespace {

constexpr CardRow kRow{{175, 226}, 100, 0.76};
constexpr CardRow kSuitTabs{{168, 452}, 138, 0.96};
constexpr double kRankSize = 1.04;

/// Three rows, the best first: ace to ten, nine to six, and the four that short deck lacks.
Point RankPlace(Rank rank) {
  constexpr double kPitch = 138;
  // Five columns, 99 to 651: the king, one below the ace, stands at 99 + 138 = 237. The four
  // columns of the lower rows run from 168 to 582, so both widths centre on 375.
  if (rank >= Rank::kTen) return {99 + kPitch * (ValueOf(Rank::kAce) - ValueOf(rank)), 678};
  // The five is 4 below the nine: row 1, column 0, at {168, 1034}. The seven is 2 below: row 0,
  // column 2, at {444, 856}.
  const int below_nine = ValueOf(Rank::kNine) - ValueOf(rank);
  const int row = below_nine / 4;
  return {168 + kPitch * (below_nine % 4), 856 + 178.0 * row};
}

void DrawUsedMark(Canvas& canvas, const Rect& box) {
  canvas.FillEllipse(box, art::kGround);
  canvas.FillEllipse(box.Inset(3), art::kAccent);
  art::DrawIcon(canvas, "check", box.Inset(box.w * 0.18), art::kGround);
}

}  // namespace

Point O_ODDS_PICK::RowPlace(int slot, int count) {
  // One card lands at 175 + 200 = 375, the middle of the row panel, and two stand on either side
  // of it. Four stay at the left, clear of the note that starts at 546.
  const double to_the_middle = count == 1 ? 200 : count == 2 ? 150 : 0;
  return kRow.At(slot) + Point{to_the_middle, 0};
}

O_ODDS_PICK::O_ODDS_PICK(O_APP& app, O_ODDS_CALC& calculator) : Dialog(app, "iO_PICK", calculator) {
  Add<O_BG>();
  TXT_HAND = &Add<Text>("TXT_HAND", kTitlePlace.Moved(0, -12), art::kTitle);
  TXT_CARD = &Add<Text>("TXT_CARD", Rect{124, 84, 502, 34}, art::kCaption.Sized(24).Colored(art::kAccent));
  Add<IconButton>("CLOSE_PICK", kTopRightButton, "close");
  AddRow();

  Add<Text>("caption", Rect{32, 328, 686, 30}, art::kCaption, "CHOOSE THE SUIT");
  AddSuits();
  Add<Text>("caption", Rect{32, 554, 686, 30}, art::kCaption, "THEN THE RANK");
  for (int rank = ValueOf(Rank::kTwo); rank <= ValueOf(Rank::kAce); ++rank) AddRank(static_cast<Rank>(rank));
  // Takes the space of the five to the two, whose row at 1034 is hidden when this note is shown.
  short_deck_note_ = &Add<Text>("short_deck_note", Rect{32, 1002, 686, 64}, art::kNote.Sized(26),
                                "Short deck has no card below the six");
  used_note_ = &Add<Node>("used_note", Point{0, 1160});
  used_note_->Add<Picture>("mark", Rect::Around({128, 0}, 36), DrawUsedMark);
  used_note_->Add<Text>("text", Rect{158, -18, 520, 36}, art::kNote.Left(),
                        "Already on the table: a tap moves it here");

  Add<Button>("BT_MAIN", Rect{155, 1206, 440, 92}, "SEE THE TABLE", Button::Look::kQuiet, "BT_MAINt");
}

void O_ODDS_PICK::AddRow() {
  Add<Panel>("row_panel", Rect{32, 142, 686, 168}, kBoardFelt);
  for (int slot = 0; slot < kRowSize; ++slot) {
    const std::string number = std::to_string(slot + 1);
    CB[slot] = &Add<CardView>("CB_" + number, kRow.At(slot), kRow.size, CardView::Blank::kEmptyPlace);
    SELECT[slot] = &Add<Picture>("SELECT_" + number, art::CardPlace(kRow.At(slot), kRow.size),
                                 [](Canvas& canvas, const Rect& box) { art::DrawCardRim(canvas, box, art::kAccent); });
    // The frame covers its card and would otherwise take the taps that OnPress looks for on CB.
    SELECT[slot]->LetPressesThrough();
  }
  dead_note_ = &Add<Text>("dead_note", Rect{546, 186, 120, 80}, art::kNote.Left().Wrapped(), "Out of the deck");
}

void O_ODDS_PICK::AddSuits() {
  for (const Suit suit : kSuits) {
    const int tab = IndexOf(suit);
    COL_CARD[tab] = &Add<CardView>("COL_CARD_" + std::to_string(tab + 1), kSuitTabs.At(tab), kSuitTabs.size);
    COL_CARD[tab]->SetSuit(suit);
  }
}

void O_ODDS_PICK::AddRank(Rank rank) {
  const int index = ValueOf(rank) - ValueOf(Rank::kTwo);
  const std::string digits = doubleDigitFormat(ValueOf(rank));
  const Point center = RankPlace(rank);
  rank_buttons_[index] = &Add<CardView>("C_" + digits, center, kRankSize, CardView::Blank::kEmptyPlace);
  rank_hints_[index] =
      &rank_buttons_[index]->Add<Text>("hint", Rect::Around({}, 100), art::kDisplay.Colored(art::kText.WithAlpha(0.26)),
                                       rank == Rank::kTen ? "10" : std::string(1, LetterOf(rank)));
  PAS[index] = &Add<Picture>("PAS_" + digits, Rect::Around(center + Point{40, -62}, 46), DrawUsedMark);
  PAS[index]->LetPressesThrough();
}

}  // namespace talvocar::odds
