/*
 * Builds the two panels of the result dialog over one opaque ground and keeps pointers to the
 * parts that change from game to game. Both panels come from AddView, which gives their buttons
 * the same names, so one press handler serves both. Texts made without words here get them when
 * the dialog opens.
 */
#include "art/type.h"
#include "ui/end_dialog.h"
#include "ui/widgets/avatar_view.h"
#include "ui/widgets/background.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/stars.h"

namespace talvocar {
namespace {

/// A panel with its title and its two buttons. Its parts are placed from its centre.
Node& AddView(Node& dialog, std::string name, std::string title) {
  // The panel reaches 311 to each side of its centre, so parts that span -271 to 271 keep a margin
  // of 40.
  Node& panel = dialog.Add<Panel>(std::move(name), Rect::Around({375, 600}, 622, 780));
  panel.Add<Text>("title", Rect{-200, -354, 400, 64}, art::kTitle, std::move(title));
  panel.Add<IconButton>("iO_BTN_CLOSE_WINDOW", Point{247, -324}, "close");
  panel.Add<Button>("iO_BTN_OK_WINDOW", Rect{-220, 246, 440, 104}, "NEW GAME");
  return panel;
}

}  // namespace

O_ENDGAME::O_ENDGAME(O_APP& app) : Screen(app, "iO_ENDGAME") {
  Add<O_BG>();  // opaque, so that the finished game does not show through
  // Both are built up front, since SlideIn sets the visibility of both panels whichever result it
  // shows.
  AddScoreView();
  AddDuelView();
}

void O_ENDGAME::AddScoreView() {
  constexpr double kStarSize = 44;
  Node& panel = AddView(*this, "iO_ENDGAME_SUB", "GAME OVER");
  iO_ENDGAME_SUB = &panel;
  panel.Add<Text>("score_caption", Rect{-271, -250, 542, 32}, art::kCaption, "YOUR SCORE");
  T_SCORE = &panel.Add<Text>("T_SCORE", Rect{-271, -218, 542, 130}, art::kDisplay.Sized(108));
  t_NEWRECORD =
      &panel.Add<Text>("t_NEWRECORD", Rect{-271, -88, 542, 50}, art::kTitle.Colored(art::kGood), "NEW RECORD!");

  // Added before the captions and values that lie on it, so that it stays behind them.
  panel.Add<Panel>("standing", Rect{-271, -10, 542, 220}, art::kRaised);
  panel.Add<Text>("best_caption", Rect{-239, 14, 180, 60}, art::kCaption.Left(), "BEST");
  T_BEST = &panel.Add<Text>("T_BEST", Rect{-51, 14, 290, 60}, art::kDisplay.Sized(44).Colored(art::kAccent).Right());
  panel.Add<Text>("level_caption", Rect{-239, 92, 240, kStarSize}, art::kCaption.Left(), "EXPERIENCE");
  // The stars are placed by their right end: they stop at 239, as do the best score (-51 + 290)
  // and the bar (-239 + 478).
  stars_ = &panel.Add<Stars>(Point{239 - Stars::WidthFor(kStarSize), 92}, kStarSize, true);
  experience_ = &panel.Add<O_BARRE_XP>(Rect{-239, 156, 478, 22});
}

void O_ENDGAME::AddDuelView() {
  Node& panel = AddView(*this, "iO_ENDGAME_SUB_W", "DUEL OVER");
  iO_ENDGAME_SUB_W = &panel;
  t_YOULOOSE = &panel.Add<Text>("t_YOULOOSE", Rect{-271, -262, 542, 110}, art::kDisplay.Sized(84));

  // The two sides mirror each other: this one runs from -271 to -10 and the champion's from 10 to
  // 271.
  panel.Add<Panel>("own_side", Rect{-271, -120, 261, 330}, art::kRaised);
  own_avatar_ = &panel.Add<O_WHO_PLAYER_MENU>("own_avatar", Rect::Around({-140, -20}, 144));
  panel.Add<Text>("own_name", Rect{-261, 70, 241, 40}, art::kLabel, "YOU");
  SCORE = &panel.Add<Text>("SCORE", Rect{-257, 116, 233, 68}, art::kDisplay);

  panel.Add<Panel>("champion_side", Rect{10, -120, 261, 330}, art::kRaised);
  AVATAR = &panel.Add<O_WHO_PLAYER_MENU>("AVATAR", Rect::Around({140, -20}, 144));
  NAME = &panel.Add<Text>("NAME", Rect{20, 70, 241, 40}, art::kLabel);
  SCORE_V = &panel.Add<Text>("SCORE_V", Rect{24, 116, 233, 68}, art::kDisplay.Colored(art::kAccent));
}

}  // namespace talvocar
