/*
 * Builds the tiles with which the trainer offers its choices and spreads them along a row. A tile
 * only shows a state: `Set` and `Lock` change its look, while the choice itself is kept by the
 * caller.
 */
#include "pushfold/trainer/choice_tile.h"

#include "art/chips.h"
#include "art/type.h"
#include "pushfold/study_widgets.h"
#include "ui/widgets/buttons.h"

namespace talvocar::pushfold {
namespace {

constexpr double kGap = 14;
constexpr double kIconWidth = 112;

/// One small chip more for each step of the ante.
Drawing AnteIcon(Ante ante) {
  return [chips = IndexOf(ante)](Canvas& canvas, const Rect& box) {
    if (chips == 0) return art::DrawIcon(canvas, "block", Rect::Around(box.center(), 46), art::kMuted);
    for (int chip = 0; chip < chips; ++chip) {
      // The chips lie 12 apart around the middle: three at -12, 0 and 12, and two at -6 and 6.
      const Point center = box.center() + Point{(chip - (chips - 1) / 2.0) * 12, 2};
      // A disc of radius 21 under a chip 38 across leaves a rim of 2, which parts the chip from
      // the one it overlaps.
      canvas.FillCircle(center, 21, art::kPanel);
      art::DrawChip(canvas, Rect::Around(center, 38), {art::kDiamonds, art::kWhite}, 20.0 * chip);
    }
  };
}

}  // namespace

ChoiceTile::ChoiceTile(const Names& names, const Rect& place, Look look) : Node("choice") {
  // A note lifts the label by 26. In a tile 164 high with a note, the label starts 90 down and the
  // icon gets a height of 90 - 20 = 70, centred at 49.
  const double label_y = place.bottom() - (look.note.empty() ? 48 : 74);
  const double icon_height = std::min(label_y - place.y - 20, kIconWidth);
  const Point icon_center{place.center().x, (place.y + 8 + label_y) / 2};

  panel_ = &Add<Panel>("panel", place);
  icon_ = &Add<Picture>(names.icon, Rect::Around(icon_center, kIconWidth, icon_height), std::move(look.icon));
  label_ = &Add<Text>("label", Rect{place.x + 8, label_y, place.w - 16, 36}, art::kHeading.Sized(28), look.label);
  if (!look.note.empty()) {
    Add<Text>("note", Rect{place.x + 8, label_y + 35, place.w - 16, 28}, art::kNote.Sized(21), look.note);
  }
  radio_ = &Add<O_CASE_W>(names.radio, Point{place.right() - 27, place.y + 27}, 34);
  Add<TapArea>(names.tap_area, place);
  // Touches the panel, icon, label and radio button, so it has to come after they are made.
  Set(false);
}

void ChoiceTile::Set(bool on) {
  radio_->Set(on);
  panel_->SetFrame(on ? 2 : 1);
  label_->SetColor(on ? art::kText : art::kMuted);
  icon_->SetAlpha(1);
}

// The dimming must follow `Set`, which puts the icon back to full alpha. A later `Set` undoes it
// in the same way.
void ChoiceTile::Lock() {
  Set(false);
  radio_->Lock();
  icon_->SetAlpha(0.35);
}

void ChoiceTile::AnimeIcone() { pushfold::AnimeIcone(*icon_); }

// `group` must be at least as long as `tiles`.
void SetTiles(std::span<ChoiceTile* const> tiles, std::span<const bool> group) {
  for (std::size_t member = 0; member < tiles.size(); ++member) tiles[member]->Set(group[member]);
}

// The row is widened by one gap so that each tile carries one at its right: a width of 646 for
// four gives a pitch of (646 + 14) / 4 = 165 and tiles 151 wide, the last ending at 646.
Rect TilePlace(const Rect& row, int index, int count) {
  const double pitch = (row.w + kGap) / count;
  return {row.x + pitch * index, row.y, pitch - kGap, row.h};
}

void AddRowCaption(Node& screen, const Rect& row, const char* caption) {
  screen.Add<Text>("caption", Rect{row.x + 6, row.y - 38, row.w - 12, 30}, art::kCaption.Left(), caption);
}

std::array<ChoiceTile*, kAntes.size()> AddAnteTiles(Node& screen, const Rect& row) {
  std::array<ChoiceTile*, kAntes.size()> tiles{};
  for (const Ante ante : kAntes) {
    // The names count from 1, the places in the array from 0.
    const std::string number = std::to_string(IndexOf(ante) + 1);
    const std::string label = ante == Ante::kNone ? "No ante" : AntePercentText(ante);
    tiles[IndexOf(ante)] =
        &screen.Add<ChoiceTile>(ChoiceTile::Names{"D_ANTE_" + number, "RB_ANTE_" + number, "O_ICONE_ANTE" + number},
                                TilePlace(row, IndexOf(ante), kAntes.size()), ChoiceTile::Look{AnteIcon(ante), label});
  }
  return tiles;
}

}  // namespace talvocar::pushfold
