/*
 * Builds the overlay's fixed parts once, in the constructor, and keeps pointers to those that
 * change: the hand's two cards, the three outcome figures and the bars. Everything sits on three
 * columns, for the hand, the labels and the opponent. AfficheStats writes through those pointers
 * without a check, so the constructor must set each of them.
 */
#include "art/type.h"
#include "pushfold/category_overlay.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar::pushfold {
namespace {

constexpr double kHandColumn = 146;
constexpr double kOpponentColumn = 607;
constexpr double kMiddleColumn = (kHandColumn + kOpponentColumn) / 2;
constexpr double kColumnWidth = 204;

/// A figure under its caption.
Text& AddOutcome(Node& overlay, double column, const char* name, const char* caption, Color color) {
  overlay.Add<Text>("outcome", Rect::Around({column, 326}, kColumnWidth, 28), art::kCaption, caption);
  return overlay.Add<Text>(name, Rect::Around({column, 374}, kColumnWidth, 54), art::kDisplay.Sized(46).Colored(color));
}

CategoryBar& AddBar(Node& overlay, std::string name, Point center, Color color) {
  // The first rectangle is 14 high and centered 18 below the row's middle, the second 32 high and
  // centered 12 above it. Around 490 they span 501 to 515 and 462 to 494, so they don't touch.
  auto& bar = overlay.Add<CategoryBar>(std::move(name), Rect::Around(center + Point{0, 18}, kColumnWidth, 14),
                                       Rect::Around(center - Point{0, 12}, kColumnWidth, 32), art::kLabel);
  bar.SetColor(color);
  return bar;
}

}  // namespace

CategoryOverlay::CategoryOverlay() : Node("iO_STATS") {
  SetVisible(false);
  Add<O_BG>();
  Add<Text>("title", kTitlePlace, art::kTitle, "AT THE SHOWDOWN");

  Add<Panel>("outcomes", Rect{20, 124, 713, 298});
  faces_ = {&Add<CardView>("high", Point{kHandColumn - 53, 218}, 0.9),
            &Add<CardView>("low", Point{kHandColumn + 53, 218}, 0.9)};
  Add<Text>("versus", Rect::Around({kMiddleColumn, 218}, kColumnWidth, 90), art::kNote.Sized(26),
            "against any\rtwo cards");
  // No pointer is kept to these two cards: they stand for any hand, and AfficheStats leaves them
  // as they are.
  for (const double side : {-53, 53}) Add<CardView>("unknown", Point{kOpponentColumn + side, 218}, 0.9);
  tPlayer_Win = &AddOutcome(*this, kHandColumn, "tPlayer_Win", "YOU WIN", art::kAccent);
  tPlayer_Tie = &AddOutcome(*this, kMiddleColumn, "tPlayer_Tie", "TIE", art::kText);
  tVilain_Win = &AddOutcome(*this, kOpponentColumn, "tVilain_Win", "YOU LOSE", art::kBad);

  Add<Panel>("categories", Rect{20, 434, 713, 816});
  for (int category = 0; category < kCategoryCount; ++category) {
    const std::string number = std::to_string(category);
    // Rows are 88 apart: category 0 is centered at 490, category 1 at 578.
    const double middle = 490 + 88 * category;
    TP_Combi[category] = &AddBar(*this, "TP_Combi" + number, {kHandColumn, middle}, art::kAccent);
    Add<Text>("T_CombiL" + number, Rect::Around({kMiddleColumn, middle}, 230, 36), art::kLabel.Sized(28),
              std::string(GetNutsLib(static_cast<Category>(category))));
    RP_Combi[category] = &AddBar(*this, "RP_Combi" + number, {kOpponentColumn, middle}, art::kBad);
  }
  Add<Text>("hint", Rect{175, 1274, 400, 32}, art::kNote, "Tap anywhere to go back");
}

}  // namespace talvocar::pushfold
