/*
 * Builds the score panel and the frame that surrounds a scored game, with their fixed positions.
 * The panel keeps pointers to the nodes that change during a game, while captions are added and
 * left alone.
 */
#include "app/app.h"
#include "art/type.h"
#include "games/scored_game.h"
#include "ui/widgets/avatar_view.h"
#include "ui/widgets/buttons.h"

namespace talvocar {

O_GAME_SCORE::O_GAME_SCORE() : Node("GAME_SCORE") {
  constexpr TextStyle kCaption = art::kCaption.Colored(art::kText.WithAlpha(0.7));
  constexpr TextStyle kRival = art::kDisplay.Sized(44).Colored(art::kAccent).Right();

  Add<Text>("score_caption", Rect{59, 28, 230, 30}, kCaption.Left(), "SCORE");
  CurScore = &Add<Tally>("CurScore", Rect{59, 54, 230, 68}, art::kDisplay.Left());

  // The two sides overlap, so only one may show. Each has a parent node, which lets `Reset` switch
  // its caption and values together.
  best_side_ = &Add<Node>("best");
  best_side_->Add<Text>("best_caption", Rect{360, 28, 250, 30}, kCaption.Right(), "BEST");
  BestScore = &best_side_->Add<Text>("BestScore", Rect{360, 58, 250, 64}, kRival);

  champion_side_ = &Add<Node>("champion");
  // Name and total both end at x 524, which leaves 14 before the avatar at 538.
  VILLAIN_NAME = &champion_side_->Add<Text>("VILLAIN_NAME", Rect{220, 28, 304, 30}, kCaption.Right());
  CurScoreVilain = &champion_side_->Add<Tally>("CurScoreVilain", Rect{304, 58, 220, 64}, kRival);
  AVATAR = &champion_side_->Add<O_WHO_PLAYER_MENU>("AVATAR", Rect::Around({580, 70}, 84));

  txtCurScore = &Add<Text>("txtCurScore", Rect{175, 170, 400, 42}, art::kTitle.Sized(34).Colored(art::kAccent));
}

// Members are initialised in the order the class declares them, so this is also the order in which
// the children are added, background first.
ScoredGame::ScoredGame(O_APP& app, GameHost& host, Game game, const Identity& identity)
    : Screen(app, identity.name),
      iO_BG(Add<O_BG>(O_BG::Look::kFelt)),
      GAME_SCORE(Add<O_GAME_SCORE>()),
      CLOSE_MAIN(Add<IconButton>("CLOSE_MAIN", kTopRightButton, "close")),
      START(Add<Banner>("START", 620)),
      Continu(Add<Text>("Continu", Rect::Around({375, 1190}, 560, 52), art::kTitle.Sized(34), "TAP TO CONTINUE")),
      host_(host),
      game_(game),
      quit_code_(identity.quit_code) {
  // Uses the code with which `PauseGame` opens the quit dialog; under another one the answer would
  // not reach `EXITGAME`.
  fg.dialog_routes.Register(quit_code_, lifetime(), [this](bool yes) { EXITGAME(yes); });
}

}  // namespace talvocar
